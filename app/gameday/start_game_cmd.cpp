// start_game: plays the rest of the league up to today, puts both sides on the field with the
// player's pick and stops at the first plate appearance.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/gameday/game_day_texts.hpp"
#include "app/gameday/game_view_json.hpp"
#include "app/gameday/live_game_store.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/gameday/pick_arg.hpp"
#include "app/gameday/pregame_sides.hpp"
#include "app/gameday/side_records.hpp"
#include "app/gameday/todays_game.hpp"
#include "app/season/day_loop.hpp"
#include "engine/day_number.hpp"

namespace app::gameday {
namespace {

Json start_game(OpenSave& save, const lineup::Pregame& pick) {
  db::Connection& connection = save.connection;
  const save::GameRow row = save::load_game_row(connection);
  const TodaysGame today = todays_game(connection, row);
  if (today.started) throw AppError::fixed(kUnderWay);
  // The other games of the day come first; the player's game stays unplayed.
  season::simulate_through_day(connection, engine::day_number(today.game.day), std::nullopt);
  const PregameSides prepared = pregame_sides(connection, row, today.game, pick);
  insert_live_game(connection, today.game.id, prepared.user_side, write_sides(prepared.sides));
  const auto outcome = replay_game(row, today.game, prepared.sides, prepared.user_side, {},
                                   engine::sim::Until::Pause);
  return serialize_game_view(
      build_game_view(connection, row, today.game, prepared.sides, outcome.snapshot, true));
}

const dispatch::Command<"start_game"> start_game_cmd(read_pick_arg, start_game);

}  // namespace
}  // namespace app::gameday
