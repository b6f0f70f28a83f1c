// game_sim: lets the game in progress run on to the next decision, the end of the half-inning or
// the end of the game, the staff deciding for the player.
#include <array>
#include <string_view>

#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/gameday/game_view_json.hpp"
#include "app/gameday/step_live_game.hpp"

namespace app::gameday {
namespace {

using engine::sim::Until;

constexpr std::array<std::string_view, 3> kUntil = {"pause", "half", "end"};

Until read_until(const dispatch::Args& args) {
  try {
    return static_cast<Until>(
        engine::read_json_variant(engine::json_value_from(args.get<Json>("until")), kUntil));
  } catch (const engine::JsonReadError& error) {
    args.fail("until", error.what());
  }
}

Json game_sim(OpenSave& save, const Until& until) {
  GameView view = step_live_game(save.connection, std::nullopt, until);
  achievements::evaluate_achievements(save);
  return serialize_game_view(view);
}

const dispatch::Command<"game_sim"> game_sim_cmd(read_until, game_sim);

}  // namespace
}  // namespace app::gameday
