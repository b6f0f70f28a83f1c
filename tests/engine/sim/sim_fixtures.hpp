#pragma once
// Small builders for engine game tests: average players and a side that can take the field.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/rng.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/position_value.hpp"

namespace engine::sim::testing {

inline Hitter average_hitter(int64_t id, Position listed, Hand bats = Hand::R) {
  Hitter h;
  h.id = id;
  h.listed = listed;
  h.bats = bats;
  h.ratings.fill(50.0);
  return h;
}

inline Pitcher average_pitcher(int64_t id, Position listed = Position::StartingPitcher,
                               Hand throws = Hand::L) {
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

// A generator whose next `count` uniforms satisfy `wanted`: the first seed from 1 on that
// gives them. Lets a case steer the draws of one play without touching the engine.
inline Rng rng_drawing(size_t count,
                       const std::function<bool(const std::vector<double>&)>& wanted) {
  for (uint64_t seed = 1; seed < 1'000'000; ++seed) {
    Rng probe = rng_from_seed(seed);
    std::vector<double> u;
    for (size_t i = 0; i < count; ++i) u.push_back(rng_uniform(probe));
    if (wanted(u)) return rng_from_seed(seed);
  }
  throw std::runtime_error("no seed gives those draws");
}

// Varied players: ratings 30..70, mixed hands, readiness 40..100; nine in the lineup at the
// fill-order positions, four on the bench, a starter and seven relievers.
inline Side random_side(Rng& rng, int64_t first_id) {
  auto rating = [&] { return 30.0 + 40.0 * rng_uniform(rng); };
  auto hand = [&](bool hitter) {
    const double u = rng_uniform(rng);
    return u < 0.6 ? Hand::R : (u < 0.9 || !hitter) ? Hand::L : Hand::S;
  };
  auto hitter = [&](int64_t id, Position listed) {
    Hitter h = average_hitter(id, listed, hand(true));
    for (double& r : h.ratings) r = rating();
    return h;
  };
  auto pitcher = [&](int64_t id, Position listed) {
    Pitcher p = average_pitcher(id, listed, hand(false));
    for (double& r : p.ratings) r = rating();
    p.readiness.percent =
        static_cast<uint8_t>(40 + rng_range_inclusive(rng, uint32_t{0}, uint32_t{60}));
    p.readiness.relief_available = p.readiness.percent >= 75;
    p.readiness.pitches_7_days = rng_range_inclusive(rng, uint32_t{0}, uint32_t{80});
    return p;
  };
  Side side;
  for (size_t i = 0; i < kFillOrder.size(); ++i)
    side.lineup.push_back(
        LineupEntry{hitter(first_id + static_cast<int64_t>(i), kFillOrder[i]), kFillOrder[i]});
  for (int64_t b = 0; b < 4; ++b)
    side.bench.push_back(hitter(first_id + 20 + b, kFillOrder[static_cast<size_t>(b) * 2]));
  side.starter = pitcher(first_id + 100, Position::StartingPitcher);
  side.starter.readiness.percent =
      static_cast<uint8_t>(std::max<int>(side.starter.readiness.percent, 85));
  for (int64_t p = 0; p < 7; ++p)
    side.bullpen.push_back(pitcher(first_id + 101 + p, Position::ReliefPitcher));
  return side;
}

}  // namespace engine::sim::testing
