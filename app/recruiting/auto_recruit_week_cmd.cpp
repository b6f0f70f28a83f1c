// auto_recruit_week: the staff scouts and pitches the player's week in one go.
#include "app/dispatch/command.hpp"
#include "app/recruiting/auto_week.hpp"

namespace app::recruiting {
namespace {

Json auto_week(OpenSave& save) {
  if (save.pitch && save.pitch->pitch.status == engine::recruiting::PitchStatus::Open)
    throw AppError::fixed("finish the current pitch first");
  save.pitch.reset();  // a finished pitch is recorded already and goes whatever follows
  return auto_week_report_json(auto_recruit_week(save.connection));
}

const dispatch::Command<"auto_recruit_week"> auto_recruit_week_cmd(auto_week);

}  // namespace
}  // namespace app::recruiting
