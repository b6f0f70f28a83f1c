#pragma once
// An open in-memory save for the program pages, training and advance suites: conference 1
// ("N") with programs 1 (Alder, prestige 60) and 2 (Birch, prestige 40), the game row in 2027,
// and whatever rows a test adds. Players come from `rated`, with every rating of their set at
// one value, so their overall is that value in whole points.
#include <cstdint>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test {

inline constexpr std::int64_t kSaveYear = 2027;

inline db::Connection& open_program_save(AppContext& context,
                                         const std::string& phase = "preseason",
                                         std::optional<std::int64_t> user_program = std::nullopt) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  LeagueBuilder builder(connection);
  builder.add(league::Conference{1, "North", "N"});
  builder.add({league::Program{1, 1, "Alder", "Ants", "Austin", "TX", 30.2, -97.7, 60, 35,
                               "#112233", "#445566", std::nullopt},
               league::Program{2, 1, "Birch", "Bees", "Boise", "ID", 43.6, -116.2, 40, 35,
                               "#223344", "#556677", std::nullopt}});
  builder.add(league::GameRow{.year = kSaveYear, .phase = phase, .user_program_id = user_program});
  std::lock_guard lock(context.session.mutex);
  context.session.open.emplace("programs", std::move(connection));
  return context.session.open->connection;
}

// A rostered player at `position` whose every rating of his set is `tenths`.
inline league::Player rated(league::Id id, league::Id program, const std::string& position,
                            std::int64_t tenths) {
  league::Player player{.id = id, .program_id = program, .position = position};
  if (position == "SP" || position == "RP") {
    player.stamina = player.fastball = player.offspeed = player.control = player.iq = tenths;
  } else {
    player.contact = player.power = player.eye = player.speed = tenths;
    player.c_glove = player.if_glove = player.of_glove = player.arm = tenths;
  }
  return player;
}

// The text of the first column of the first row of `sql`, with ?1 bound to `id`.
inline std::string query_text(db::Connection& connection, const char* sql, std::int64_t id) {
  auto statement = connection.prepare(sql);
  statement.bind(1, id);
  statement.step();
  return statement.column_text(0);
}

inline dispatch::Reply ask(AppContext& context, const char* command,
                           const Json& args = Json::object()) {
  return dispatch::invoke(context, command, args);
}

}  // namespace app::test
