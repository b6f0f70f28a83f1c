#pragma once
// Ranking a program's pitchers for the starting and relief roles. Pure.
#include <span>
#include <vector>

#include "engine/position.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

// All pitcher indices, best first for `role` (SP or RP) by the role's rating weights plus
// 3 at his listed role; readiness plays no part. Stable.
std::vector<size_t> rank_for_position(std::span<const Pitcher> pitchers, Position role);

// Role scores with readiness: stamina scaled by (0.6 R / 100 + 0.4), the three pitch
// ratings lowered by 0.15 (100 - R); plus 3 at his listed role.
double start_score(const Pitcher& pitcher);
double relief_score(const Pitcher& pitcher);
// relief_score without the listed-role bonus.
double relief_value(const Pitcher& pitcher);

// Reorder `indices` (into `pitchers`) in place, stably: by descending start score; and
// relief-available first, then by descending relief score.
void order_rotation(std::vector<size_t>& indices, std::span<const Pitcher> pitchers);
void order_bullpen(std::vector<size_t>& indices, std::span<const Pitcher> pitchers);

}  // namespace engine::sim
