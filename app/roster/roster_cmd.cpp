// roster: one program's card and its rated players by position; player_ratings: every rostered
// player of the league by name.
#include "app/dispatch/command.hpp"
#include "app/roster/roster_json.hpp"
#include "app/roster/roster_ratings_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/save_state.hpp"

namespace app::roster {
namespace {

Json roster(OpenSave& save, const std::int64_t& program_id) {
  const std::int64_t year = save::load_save_state(save.save_id, save.connection).year;
  const RosterRatings loaded = load_roster_ratings(save.connection, program_id, year);
  Json reply = Json::object();
  reply["program"] = program_card_json(loaded.program);
  reply["players"] = roster_players_json(loaded.players);
  return reply;
}

Json player_ratings(OpenSave& save) {
  const std::int64_t year = save::load_game_row(save.connection).year;
  Json reply = Json::array();
  for (const PlayerRatingsRow& row : load_player_ratings(save.connection, year))
    reply.push_back(player_ratings_row_json(row));
  return reply;
}

const dispatch::Command<"roster"> roster_cmd(dispatch::argument<std::int64_t>("programId"), roster);
const dispatch::Command<"player_ratings"> player_ratings_cmd(player_ratings);

}  // namespace
}  // namespace app::roster
