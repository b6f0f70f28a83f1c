#pragma once
// An open save for the lineup command suites: LineupSave's league (regular season 2027) with
// the player's program given, and shorthands to call commands and count the stored card rows.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::lineup::testing {

class LineupCommandSave {
 public:
  // Call before the first command.
  void choose(std::int64_t program) {
    save.connection.exec("UPDATE game SET user_program_id = " + std::to_string(program));
  }

  dispatch::Reply ask(const char* command, const Json& args = Json::object()) {
    if (!context.session.open) context.session.open.emplace("save-1", std::move(save.connection));
    return dispatch::invoke(context, command, args);
  }

  db::Connection& db() {
    return context.session.open ? context.session.open->connection : save.connection;
  }
  std::int64_t count(const std::string& sql) { return db().query_int(sql); }
  std::int64_t card_rows() { return count("SELECT COUNT(*) FROM lineup_cards"); }
  std::int64_t depth_rows() { return count("SELECT COUNT(*) FROM depth_charts"); }

  LineupSave save;
  AppContext context;
};

// A card in its JSON form: slots (player, position), rotation, closer, setup, depth rows
// (position, backup, rest_below); depth left out when `depth` is none.
inline Json slots_json(std::initializer_list<std::pair<std::int64_t, const char*>> slots) {
  Json order = Json::array();
  for (auto [player, position] : slots)
    order.push_back({{"player_id", player}, {"position", position}});
  return order;
}

// The batting order of full_card: id*100 + 1..9 at the fill-order positions.
inline Json full_order(std::int64_t id) {
  Json order = Json::array();
  for (std::int64_t i = 0; i < 9; ++i)
    order.push_back({{"player_id", id * 100 + 1 + i}, {"position", kFillCodes[i]}});
  return order;
}

inline Json depth_json(const char* position, std::optional<std::int64_t> backup,
                       std::int64_t rest_below) {
  return {{"position", position},
          {"backup", backup ? Json(*backup) : Json(nullptr)},
          {"rest_below", rest_below}};
}

}  // namespace app::lineup::testing
