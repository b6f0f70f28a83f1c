// pitch_start: deals a pitch of one of the player's coaches to a recruit, or answers the open
// pitch again when it is for the same recruit.
#include "app/dispatch/command.hpp"
#include "app/recruiting/pitch_desk.hpp"
#include "app/recruiting/pitch_request.hpp"

namespace app::recruiting {
namespace {

Json pitch_start(OpenSave& save, const PitchRequest& request) {
  if (save.pitch && save.pitch->pitch.status == engine::recruiting::PitchStatus::Open) {
    // The open pitch resumes as it is, whichever coach was asked for.
    if (save.pitch->recruit_id == request.recruit_id) return pitch_view(*save.pitch);
    throw AppError::fixed("finish the current pitch first");
  }
  save.pitch = start_pitch(save.connection, request.recruit_id, request.coach_id);
  return pitch_view(*save.pitch);
}

const dispatch::Command<"pitch_start"> pitch_start_cmd(read_pitch_request, pitch_start);

}  // namespace
}  // namespace app::recruiting
