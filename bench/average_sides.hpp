#pragma once
// Two sides of players rated 50 in everything, set up by the staff's own rules: the
// automatic lineup, the rotation's first starter and the bullpen order. Only the hands
// come from the seed, so a league of equals still meets left and right.
#include <cstdint>
#include <vector>

#include "engine/rng.hpp"
#include "engine/sim/lineup.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/position_value.hpp"
#include "engine/sim/staff_order.hpp"

namespace corvane_bench {

using namespace engine;
using namespace engine::sim;

// Hitters ids first_id .. first_id + 12, pitchers first_id + 50 .. first_id + 61.
inline Side average_side(Rng& hands, int64_t first_id) {
  auto hand = [&](bool hitter) {
    const double u = rng_uniform(hands);
    return u < 0.6 ? Hand::R : (u < 0.9 || !hitter) ? Hand::L : Hand::S;
  };
  std::vector<Hitter> hitters;
  const Position bench_spots[] = {Position::C, Position::Shortstop, Position::CenterField,
                                  Position::FirstBase};
  for (size_t i = 0; i < 13; ++i) {
    Hitter h;
    h.id = first_id + static_cast<int64_t>(i);
    h.listed = i < 9 ? kFillOrder[i] : bench_spots[i - 9];
    h.bats = hand(true);
    h.ratings.fill(50);
    hitters.push_back(h);
  }
  std::vector<Pitcher> pitchers;
  for (size_t i = 0; i < 12; ++i) {
    Pitcher p;
    p.id = first_id + 50 + static_cast<int64_t>(i);
    p.listed = i < 4 ? Position::StartingPitcher : Position::ReliefPitcher;
    p.throws = hand(false);
    p.ratings.fill(50);
    pitchers.push_back(p);
  }

  Side side;
  std::vector<bool> in_lineup(hitters.size(), false);
  for (const LineupSpot& spot : auto_lineup(hitters)) {
    side.lineup.push_back(LineupEntry{hitters[spot.hitter], spot.position});
    in_lineup[spot.hitter] = true;
  }
  for (size_t i = 0; i < hitters.size(); ++i)
    if (!in_lineup[i]) side.bench.push_back(hitters[i]);
  std::vector<size_t> order = rank_for_position(pitchers, Position::StartingPitcher);
  side.starter = pitchers[order.front()];
  order.erase(order.begin());
  order_bullpen(order, pitchers);
  for (size_t i : order) side.bullpen.push_back(pitchers[i]);
  return side;
}

}  // namespace corvane_bench
