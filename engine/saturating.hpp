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

// A 128-bit value clamped to the 64-bit bounds.
inline int64_t saturate(__int128 value) {
  constexpr auto lo = std::numeric_limits<int64_t>::min();
  constexpr auto hi = std::numeric_limits<int64_t>::max();
  if (value < lo) return lo;
  if (value > hi) return hi;
  return static_cast<int64_t>(value);
}

// The sum of `plus` less the sum of `minus`, exact in 128 bits and then saturated to the 64-bit
// bounds.
inline int64_t saturating_sum(std::initializer_list<int64_t> plus,
                              std::initializer_list<int64_t> minus = {}) {
  __int128 total = 0;
  for (int64_t term : plus) total += term;
  for (int64_t term : minus) total -= term;
  return saturate(total);
}

// The product, exact in 128 bits and then saturated to the 64-bit bounds.
inline int64_t saturating_product(int64_t a, int64_t b) {
  return saturate(static_cast<__int128>(a) * b);
}

// ceil(a / b) for a >= 0 and b > 0, without forming a + b - 1, which could leave the range.
inline int64_t ceil_div_nonnegative(int64_t a, int64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace engine
