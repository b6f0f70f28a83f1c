// pitch_auto: deals a pitch and lets the staff play it out with safe cards, then records it.
#include "app/dispatch/command.hpp"
#include "app/recruiting/pitch_desk.hpp"
#include "app/recruiting/pitch_request.hpp"
#include "app/save/game_row_store.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

Json pitch_auto(OpenSave& save, const PitchRequest& request) {
  if (save.pitch && save.pitch->pitch.status == rec::PitchStatus::Open)
    throw AppError::fixed("finish the current pitch first");
  const std::int64_t program_id = save::require_program(save::load_game_row(save.connection));
  OpenPitch pitch = start_pitch(save.connection, request.recruit_id, request.coach_id);
  rec::auto_play_pitch(pitch.pitch, pitch.rng);
  record_pitch(pitch, save.connection, program_id);
  // Only a recorded pitch replaces the kept one.
  save.pitch = std::move(pitch);
  return pitch_view(*save.pitch);
}

const dispatch::Command<"pitch_auto"> pitch_auto_cmd(read_pitch_request, pitch_auto);

}  // namespace
}  // namespace app::recruiting
