#pragma once
// How fresh a program's players are on a game day: every pitcher's readiness from his recent
// pitch counts, every hitter's condition from his recent appearances, and the lineup that
// takes the field once tired starters are rested. The simulated game, the managed game and
// the lineup screen all go through these, so they agree on who plays. Pure.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/sim/lineup.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/roster.hpp"

namespace engine::sim {

// A copy of `pitchers` in the same order, each with his readiness on `day` (a pitcher
// without pitch counts is fully rested).
std::vector<Pitcher> pitcher_readiness(std::span<const Pitcher> pitchers,
                                       const PitchCounts& pitch_counts, int32_t day);

// Drops the pitch counts and appearances older than the week that readiness and condition
// read for `day` (the day and the six before), so histories kept over a season stay a week
// long; what the builders give for `day` and any later day is unchanged.
void drop_stale_workloads(PitchCounts& pitch_counts, BattingUsage& batting_usage, int32_t day);

struct DayLineup {
  std::vector<Hitter> hitters;     // the roster's hitters, same order, with the day's condition
  std::vector<LineupSpot> lineup;  // nine, indices into `hitters`
};

// Each hitter's condition on `day` (100 without appearances), then the card's lineup or,
// without a card, the automatic lineup and depth chart, with tired starters rested. Without
// a card the roster must hold at least nine hitters (auto_lineup's precondition).
DayLineup lineup_for_day(std::span<const Hitter> hitters, const ResolvedCard* card,
                         const BattingUsage& usage, int32_t day);

}  // namespace engine::sim
