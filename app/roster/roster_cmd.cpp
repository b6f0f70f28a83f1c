// roster: one program's card, its rated players by position and its roster limit;
// player_ratings: every rostered player of the league by name, a reply of megabytes kept until a
// write to the tables it shows (a game day or a saved setting leaves it kept).
#include "app/db/kept_value.hpp"
#include "app/dispatch/command.hpp"
#include "app/recruiting/roster_store.hpp"
#include "app/roster/roster_json.hpp"
#include "app/roster/roster_ratings_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"
#include "app/world/caller_ids.hpp"

namespace app::roster {
namespace {

Json roster(OpenSave& save, const std::int64_t& program_id) {
  world::require_program_id(save.connection, program_id);
  const std::int64_t year = save::load_save_state(save.save_id, save.connection).year;
  const RosterRatings loaded = load_roster_ratings(save.connection, program_id, year);
  Json reply = Json::object();
  reply["program"] = program_card_json(loaded.program);
  reply["players"] = roster_players_json(loaded.players);
  // The same limit recruiting and walk-ons obey, so the turnover screens count open slots by it.
  reply["roster_limit"] = recruiting::program_roster_limit(save.connection, program_id);
  return reply;
}

// The reply written straight to text: ten thousand rows whose tree would be built only to be
// written.
std::string player_ratings_text(db::Connection& connection, std::int64_t year) {
  constexpr std::size_t kRowBytes = 320;  // about a row's text, so the reply is seldom moved
  const std::vector<PlayerRatingsRow> rows = load_player_ratings(connection, year);
  std::string out;
  out.reserve(2 + rows.size() * kRowBytes);
  out += '[';
  for (const PlayerRatingsRow& row : rows) {
    if (&row != rows.data()) out += ',';
    append_player_ratings_row(out, row);
  }
  out += ']';
  return out;
}

struct KeptPlayerRatings {};

// Every table load_player_ratings reads; the year comes from the game row, the key.
constexpr std::string_view kRatingsTables[] = {"players", "programs", "conferences"};

dispatch::Answered player_ratings(OpenSave& save) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  return dispatch::Answered::written(db::kept_value_of_tables<KeptPlayerRatings, std::string>(
      save.connection, kRatingsTables, year,
      [&] { return player_ratings_text(save.connection, year); }));
}

const dispatch::Command<"roster"> roster_cmd(dispatch::argument<std::int64_t>("programId"), roster);
const dispatch::Command<"player_ratings"> player_ratings_cmd(player_ratings);

}  // namespace
}  // namespace app::roster
