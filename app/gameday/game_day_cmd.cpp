// game_day: today's game as the game-day screen opens it: the game in progress at its pause,
// or before the start a preview with the player's pick up to the first plate appearance.
// Writes nothing.
#include "app/dispatch/command.hpp"
#include "app/gameday/game_view_json.hpp"
#include "app/gameday/live_game_store.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/gameday/pick_arg.hpp"
#include "app/gameday/pregame_sides.hpp"
#include "app/gameday/todays_game.hpp"

namespace app::gameday {
namespace {

using engine::sim::Until;

Json game_day(OpenSave& save, const lineup::Pregame& pick) {
  db::Connection& connection = save.connection;
  const save::GameRow row = save::load_game_row(connection);
  const TodaysGame today = todays_game(connection, row);
  if (today.started) {
    LiveGame live = load_live_game(connection, today.game.id);
    const auto outcome = replay_game(row, today.game, live.sides, live.user_side,
                                     std::move(live.actions), Until::Pause);
    return serialize_game_view(
        build_game_view(connection, row, today.game, live.sides, outcome.snapshot, true));
  }
  const PregameSides prepared = pregame_sides(connection, row, today.game, pick);
  const auto outcome =
      replay_game(row, today.game, prepared.sides, prepared.user_side, {}, Until::Pause);
  return serialize_game_view(
      build_game_view(connection, row, today.game, prepared.sides, outcome.snapshot, false));
}

const dispatch::Command<"game_day"> game_day_cmd(read_pick_arg, game_day);

}  // namespace
}  // namespace app::gameday
