#pragma once
// Money arithmetic on stored values, which have no bound: sums and truncations saturate at the
// 64-bit range instead of wrapping, so an absurd row never flips a sign.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/numeric.hpp"

namespace engine {

// Truncates toward zero, saturating at the 64-bit bounds; NaN gives 0. A whole value rounds to
// itself, so the rounding helper's saturation serves.
inline int64_t trunc_i64(double x) { return round_i64(std::trunc(x)); }

// The sum of `plus` less the sum of `minus`, exact in 128 bits and then saturated to the 64-bit
// bounds.
inline int64_t saturating_sum(std::initializer_list<int64_t> plus,
                              std::initializer_list<int64_t> minus = {}) {
  __int128 total = 0;
  for (int64_t term : plus) total += term;
  for (int64_t term : minus) total -= term;
  constexpr auto lo = std::numeric_limits<int64_t>::min();
  constexpr auto hi = std::numeric_limits<int64_t>::max();
  if (total < lo) return lo;
  if (total > hi) return hi;
  return static_cast<int64_t>(total);
}

}  // namespace engine
