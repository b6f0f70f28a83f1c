// pitch_play: plays one card of the open pitch's hand, or banks it without a card; a pitch
// that ends is recorded.
#include <optional>

#include "app/dispatch/command.hpp"
#include "app/recruiting/pitch_desk.hpp"
#include "app/save/game_row_store.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;

std::optional<std::uint32_t> read_card(const dispatch::Args& args) {
  return args.get_optional<std::uint32_t>("card");
}

Json pitch_play(OpenSave& save, const std::optional<std::uint32_t>& card) {
  const std::int64_t program_id = save::require_program(save::load_game_row(save.connection));
  if (!save.pitch) throw AppError::fixed("no pitch in progress");
  OpenPitch& open = *save.pitch;
  if (card) {
    if (std::holds_alternative<rec::PitchError>(rec::play_card(open.pitch, *card, open.rng)))
      throw AppError::fixed("that pitch is over");
  } else {
    if (open.pitch.status != rec::PitchStatus::Open) throw AppError::fixed("that pitch is over");
    open.pitch.status = rec::PitchStatus::Banked;
  }
  record_pitch(open, save.connection, program_id);
  return pitch_view(open);
}

const dispatch::Command<"pitch_play"> pitch_play_cmd(read_card, pitch_play);

}  // namespace
}  // namespace app::recruiting
