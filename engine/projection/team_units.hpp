#pragma once
// A team rated in four units (lineup, defense, rotation, bullpen) on the point scale of player
// ratings, and the one strength made of them. Pure: no storage, no randomness, nothing rounded.
#include <cstddef>
#include <span>

#include "engine/sim/lineup.hpp"
#include "engine/sim/lineup_card.hpp"
#include "engine/sim/players.hpp"

namespace engine::projection {

struct TeamUnits {
  double lineup = 0;
  double defense = 0;
  double rotation = 0;
  double bullpen = 0;

  bool operator==(const TeamUnits&) const = default;
};

// (0.106 lineup + 0.036 defense + 0.048 rotation + 0.036 bullpen) / 0.226: a weighted mean.
double team_strength(const TeamUnits& units);

// The rule itself. Lineup spots index `hitters`; rotation and bullpen (most trusted first)
// index `pitchers`. An empty lineup gives lineup 0; no pair at a fielding position gives
// defense 50; an empty rotation gives 0; an empty bullpen 30 (only its first five count).
TeamUnits team_units(std::span<const sim::Hitter> hitters, std::span<const sim::LineupSpot> lineup,
                     std::span<const sim::Pitcher> pitchers, std::span<const std::size_t> rotation,
                     std::span<const std::size_t> bullpen);

// One side of a game: its nine, its starter alone as the rotation, its bullpen in order.
TeamUnits team_units_for_game(const sim::Side& side);

// A program rated from its roster with the staff's choices: the automatic lineup, the four best
// starters by the SP ranking and the RP ranking without them as the bullpen. Fewer than nine
// hitters or no pitcher rates 20 in every unit.
TeamUnits automatic_units(std::span<const sim::Hitter> hitters,
                          std::span<const sim::Pitcher> pitchers);

// Rated from a saved card already resolved against the roster: its batting order and rotation; the
// bullpen is the closer, the setup man, then the RP ranking without the rotation, the closer and
// the setup man.
TeamUnits card_units(std::span<const sim::Hitter> hitters, std::span<const sim::Pitcher> pitchers,
                     const sim::ResolvedCard& card);

}  // namespace engine::projection
