#pragma once
// The staff's card for a program's current roster, as the lineup screen shows it beside the
// saved one, and the turning of index-based lineup records back into player ids. Pure.
#include <span>
#include <vector>

#include "engine/sim/lineup.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

// The automatic lineup as slots, the best four starters (all when fewer), the best two
// relievers outside the rotation as closer and setup man (none where the bullpen runs out),
// and the automatic depth chart. At least nine hitters (auto_lineup's precondition).
LineupCard auto_card(std::span<const Hitter> hitters, std::span<const Pitcher> pitchers);

// Lineup entries and depth rows with hitter indices into `hitters` made player ids.
std::vector<Slot> slots_by_id(std::span<const LineupSpot> lineup, std::span<const Hitter> hitters);
std::vector<Depth> depth_by_id(std::span<const DepthRow> rows, std::span<const Hitter> hitters);

}  // namespace engine::sim
