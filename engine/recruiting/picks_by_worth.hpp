#pragma once
// Picking the most valuable entries one at a time while every pick at a position lowers the worth
// of the rest there by a decay factor: how the recruiting AI fills its week's targets.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/numeric.hpp"
#include "engine/position.hpp"

namespace engine::recruiting {

// Higher value first, then the smaller id.
inline bool ranks_before(double value, std::int64_t id, double other_value, std::int64_t other_id) {
  if (auto by_value = total_order(value, other_value); by_value != 0) return by_value > 0;
  return id < other_id;
}

struct WorthEntry {
  double worth = 0;  // before the decay of its position
  std::int64_t id = 0;
  std::size_t position = 0;  // position index
};

// Up to `count` picks, indexes into `entries` in pick order. Each pick is the entry of the highest
// worth x decay^n, n the picks so far at its position plus `counted` there, then the smaller id.
std::vector<std::size_t> picks_by_worth(std::span<const WorthEntry> entries,
                                        std::array<std::int64_t, kPositionCount> counted,
                                        double decay, std::size_t count);

}  // namespace engine::recruiting
