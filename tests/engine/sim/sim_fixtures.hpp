#pragma once
// Small builders for engine game tests: average players and a side that can take the field.
#include <cstdint>

#include "sim/game_state.hpp"
#include "sim/players.hpp"
#include "sim/position_value.hpp"

namespace engine::sim::testing {

inline Hitter average_hitter(int64_t id, Position listed, Hand bats = Hand::R) {
  Hitter h;
  h.id = id;
  h.listed = listed;
  h.bats = bats;
  h.ratings.fill(50.0);
  return h;
}

inline Pitcher average_pitcher(int64_t id, Position listed = Position::StartingPitcher, Hand throws = Hand::L) {
  Pitcher p;
  p.id = id;
  p.listed = listed;
  p.throws = throws;
  p.ratings.fill(50.0);
  return p;
}

// Nine average hitters (ids first_id..first_id+8) at the fill-order positions, an average
// starter (id first_id+100) and two relievers.
inline Side average_side(int64_t first_id) {
  Side side;
  for (size_t i = 0; i < kFillOrder.size(); ++i) {
    const Position p = kFillOrder[i];
    side.lineup.push_back(LineupEntry{average_hitter(first_id + static_cast<int64_t>(i), p), p});
  }
  side.starter = average_pitcher(first_id + 100);
  side.bullpen = {average_pitcher(first_id + 101, Position::ReliefPitcher),
                  average_pitcher(first_id + 102, Position::ReliefPitcher)};
  return side;
}

// A game in the given half with one opened inning for the batting team, as a half-inning starts.
inline GameState game_in_half(Rng& rng, uint32_t inning, uint8_t batting) {
  GameState state = new_game_state(average_side(1), average_side(201), true, rng);
  state.inning = inning;
  state.batting = batting;
  for (uint32_t i = 0; i < inning; ++i) {
    state.teams[kAway].innings.push_back(0);
    if (i + 1 < inning || batting == kHome) state.teams[kHome].innings.push_back(0);
  }
  return state;
}

}  // namespace engine::sim::testing
