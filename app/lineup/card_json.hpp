#pragma once
// Reading the lineup records the interface sends: a lineup card, a batting order and the
// player's pre-game pick. Readers throw engine::JsonReadError with the shared reader's
// complaints; the caller turns them into an argument refusal or a damaged-save error.
// Unknown keys are skipped, a repeated key is refused.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json_read.hpp"
#include "engine/position.hpp"
#include "engine/sim/lineup.hpp"
#include "engine/sim/lineup_card.hpp"

namespace app::lineup {

// The player's choice for a game he manages: a starter and a batting order, each optional.
struct Pregame {
  std::optional<std::int64_t> starter;
  std::optional<std::vector<engine::sim::Slot>> order;
};

// A position code exactly as written ("unknown position: x" otherwise).
engine::Position read_position_value(const engine::JsonValue& value);

// [{"player_id": 12, "position": "C"}, ...]; both keys required in each slot.
std::vector<engine::sim::Slot> read_slot_list(const engine::JsonValue& value);

// {"order", "rotation", "closer", "setup", "depth"}: order and rotation required, closer and
// setup absent or null for none, depth absent for none but never null.
engine::sim::LineupCard read_lineup_card(const engine::JsonValue& value);

// {"starter", "order"}, each absent or null for none, or the array [starter, order].
Pregame read_pregame(const engine::JsonValue& value);

}  // namespace app::lineup
