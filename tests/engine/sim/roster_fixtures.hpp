#pragma once
// A program's roster for card and side tests: thirteen hitters and six pitchers with ratings
// that give every ranking a clear order, and a card that fits it.
#include <cstdint>
#include <vector>

#include "engine/sim/lineup_card.hpp"
#include "engine/sim/position_value.hpp"
#include "engine/sim/roster.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim::testing {

// Hitters 1..9 listed at the fill-order positions, 10..13 on the bench (C, SS, CF, 1B).
// Pitchers 101..104 starters, weaker down the list; 105 and 106 relievers.
inline Roster sample_roster() {
  Roster roster;
  const Position bench[] = {Position::C, Position::Shortstop, Position::CenterField,
                            Position::FirstBase};
  for (int64_t i = 0; i < 13; ++i) {
    const Position listed = i < 9 ? kFillOrder[static_cast<size_t>(i)] : bench[i - 9];
    Hitter h = average_hitter(1 + i, listed);
    h.ratings.fill(i < 9 ? 60.0 : 45.0);
    roster.hitters.push_back(h);
  }
  for (int64_t i = 0; i < 6; ++i) {
    Pitcher p =
        average_pitcher(101 + i, i < 4 ? Position::StartingPitcher : Position::ReliefPitcher);
    p.ratings.fill(70.0 - 4.0 * static_cast<double>(i));
    roster.pitchers.push_back(p);
  }
  return roster;
}

// Hitters 1..9 at their listed positions, rotation 101..104, closer 105, setup man 106.
inline LineupCard sample_card() {
  LineupCard card;
  for (int64_t i = 0; i < 9; ++i) card.order.push_back({1 + i, kFillOrder[static_cast<size_t>(i)]});
  card.rotation = {101, 102, 103, 104};
  card.closer = 105;
  card.setup = 106;
  return card;
}

}  // namespace engine::sim::testing
