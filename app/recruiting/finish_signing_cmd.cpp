// finish_signing: every remaining wave with the player's program choosing like a computer
// program, then the close of signing.
#include "app/achievements/evaluate_achievements.hpp"
#include "app/dispatch/command.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/save/save_state.hpp"

namespace app::recruiting {
namespace {

Json finish_signing(OpenSave& save) {
  run_signing_waves(save.connection, std::nullopt, PlayerSigning::Automatic);
  achievements::evaluate_achievements(save);
  return save::save_state_json(save::load_save_state(save.save_id, save.connection));
}

const dispatch::Command<"finish_signing"> finish_signing_cmd(finish_signing);

}  // namespace
}  // namespace app::recruiting
