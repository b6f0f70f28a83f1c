// game_action: takes one of the player's decisions in the game in progress and plays on to the
// next decision point (the same one after a substitution).
#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/gameday/action_records.hpp"
#include "app/gameday/game_view_json.hpp"
#include "app/gameday/step_live_game.hpp"

namespace app::gameday {
namespace {

engine::sim::Action read_action_arg(const dispatch::Args& args) {
  try {
    return read_action(engine::json_value_from(args.get<Json>("action")));
  } catch (const engine::JsonReadError& error) {
    args.fail("action", error.what());
  }
}

Json game_action(OpenSave& save, const engine::sim::Action& action) {
  GameView view = step_live_game(save.connection, action, engine::sim::Until::Pause);
  achievements::evaluate_achievements(save);
  return serialize_game_view(view);
}

const dispatch::Command<"game_action"> game_action_cmd(read_action_arg, game_action);

}  // namespace
}  // namespace app::gameday
