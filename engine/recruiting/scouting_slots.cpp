/*
 * Scans the slots once, dropping those without free reports before the unsigned subtraction, which
 * would wrap if used exceeded max.
 */
#include "engine/recruiting/scouting_slots.hpp"

namespace engine::recruiting {

std::optional<ScoutingSlot> pick_scout(std::span<const ScoutingSlot> slots) {
  std::optional<ScoutingSlot> best;
  for (const ScoutingSlot& slot : slots) {
    if (slot.max <= slot.used) continue;
    if (!best || slot.max - slot.used >= best->max - best->used) best = slot;
  }
  return best;
}

}  // namespace engine::recruiting
