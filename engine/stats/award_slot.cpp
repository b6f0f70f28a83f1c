/*
 * Gives slots their texts and decides which award positions fit them. Both fit checks handle the
 * Outfield and DH slots themselves and leave the rest to one comparison by number.
 */
#include "engine/stats/award_slot.hpp"

#include <cstddef>

namespace engine::stats {
namespace {

// Indexed by the enum value, so the order must follow AwardSlot.
constexpr std::array<std::string_view, 12> kTexts = {"C",  "1B", "2B", "SS", "3B", "LF",
                                                     "CF", "RF", "OF", "DH", "SP", "RP"};

bool is_outfield(Position p) {
  return p == Position::LeftField || p == Position::CenterField || p == Position::RightField;
}

// C to RF, SP and RP: the slot of the same name.
bool same_position(AwardSlot slot, Position position) {
  switch (slot) {
    case AwardSlot::StartingPitcher:
      return position == Position::StartingPitcher;
    case AwardSlot::ReliefPitcher:
      return position == Position::ReliefPitcher;
    default:
      // Works only while the slots from C to RightField are numbered as position_index numbers the
      // positions. The bound stops a later slot from matching a position that merely shares its
      // number.
      return static_cast<size_t>(slot) <= position_index(Position::RightField) &&
             static_cast<size_t>(slot) == position_index(position);
  }
}

}  // namespace

std::string_view award_slot_text(AwardSlot slot) { return kTexts[static_cast<size_t>(slot)]; }

bool fits_team_slot(AwardSlot slot, Position position) {
  if (slot == AwardSlot::Outfield) return is_outfield(position);
  if (slot == AwardSlot::DesignatedHitter) return !is_pitcher(position);
  return same_position(slot, position);
}

bool fits_position_award_slot(AwardSlot slot, Position position) {
  if (slot == AwardSlot::Outfield) return is_outfield(position);
  if (slot == AwardSlot::DesignatedHitter) return position == Position::DesignatedHitter;
  return same_position(slot, position);
}

}  // namespace engine::stats
