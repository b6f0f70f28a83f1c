// training: the player's program's picks of this year, used and available; answered in every
// phase.
#include "app/dispatch/command.hpp"
#include "app/save/game_row_store.hpp"
#include "app/training/training_store.hpp"

namespace app::training {
namespace {

Json training(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  const std::int64_t program = save::require_program(game);
  const engine::StaffDevelopment staff = load_staff_development(save.connection, program);
  const std::vector<TrainingPick> picks = load_training_picks(save.connection, program, game.year);
  // Starting from an explicit array makes a year without picks answer with an empty list instead
  // of null.
  Json list = Json::array();
  for (const TrainingPick& pick : picks) {
    Json entry = Json::object();
    entry["player_id"] = pick.player_id;
    entry["rating"] = pick.rating;
    entry["gain"] = pick.gain;
    list.push_back(std::move(entry));
  }
  Json reply = Json::object();
  // The list is loaded with the same conditions that count_training_picks uses, so this number
  // agrees with the one train holds against the limit. The maximum is worked out from the staff on
  // each call, and nothing here keeps used at or below it.
  reply["used"] = picks.size();
  reply["max"] = staff.picks;
  reply["picks"] = std::move(list);
  return reply;
}

const dispatch::Command<"training"> training_cmd(training);

}  // namespace
}  // namespace app::training
