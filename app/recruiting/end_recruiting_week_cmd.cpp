// end_recruiting_week: closes the week with the computer programs' pitches; after week 4 the
// signing waves start in the same command.
#include "app/dispatch/command.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/save/save_state.hpp"

namespace app::recruiting {
namespace {

Json end_recruiting_week(OpenSave& save) {
  if (save.pitch && save.pitch->pitch.status == engine::recruiting::PitchStatus::Open)
    throw AppError::fixed("finish the current pitch first");
  save.pitch.reset();
  resolve_recruiting_week(save.connection);
  return save::save_state_json(save::load_save_state(save.save_id, save.connection));
}

const dispatch::Command<"end_recruiting_week"> end_recruiting_week_cmd(end_recruiting_week);

}  // namespace
}  // namespace app::recruiting
