#pragma once
// Number rules the whole game shares. C++ truncates integer division and casts of reals;
// the game's formulas floor and round half away from zero instead, so every such step goes
// through these helpers rather than a bare `/`, `%` or cast.
#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

// Rounds half away from zero into Int, saturating at Int's bounds; NaN gives 0.
template <std::integral Int>
Int round_half_away(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  constexpr auto lo = std::numeric_limits<Int>::min();
  constexpr auto hi = std::numeric_limits<Int>::max();
  // Int's bounds are powers of two (minus one for hi), so these comparisons are exact.
  if (r <= static_cast<double>(lo)) return lo;
  if (r >= static_cast<double>(hi)) return hi;
  return static_cast<Int>(r);
}

inline int32_t round_i32(double x) { return round_half_away<int32_t>(x); }
inline int64_t round_i64(double x) { return round_half_away<int64_t>(x); }

// Quotient rounded toward negative infinity. b must not be 0.
template <std::signed_integral Int>
constexpr Int floor_div(Int a, Int b) {
  Int q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

// Remainder with the sign of the divisor: a == floor_div(a, b) * b + floor_mod(a, b).
template <std::signed_integral Int>
constexpr Int floor_mod(Int a, Int b) {
  Int r = a % b;
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return r;
}

// A rating in tenths shown as whole points: floor((tenths + 5) / 10).
constexpr int32_t tenths_to_points(int32_t tenths) { return floor_div<int32_t>(tenths + 5, 10); }

// IEEE 754 totalOrder: -NaN < -inf < ... < -0.0 < +0.0 < ... < +inf < +NaN. A strict weak
// order over every double, so sorts of reals never meet an incomparable pair.
// total_order_key(a) < total_order_key(b) exactly when a comes first: for sorting many reals
// with one integer comparison each.
inline int64_t total_order_key(double x) {
  auto bits = std::bit_cast<int64_t>(x);
  return bits ^ static_cast<int64_t>(static_cast<uint64_t>(bits >> 63) >> 1);
}

inline std::strong_ordering total_order(double a, double b) {
  return total_order_key(a) <=> total_order_key(b);
}

inline bool total_order_less(double a, double b) { return total_order(a, b) < 0; }

// x raised to an integer power by repeated squaring; a negative power is the reciprocal of the
// positive one. Exact step order, so every platform gives the same bits.
constexpr double powi(double x, int32_t n) {
  const bool reciprocal = n < 0;
  double result = 1.0;
  while (true) {
    if (n & 1) result *= x;
    n /= 2;
    if (n == 0) break;
    x *= x;
  }
  return reciprocal ? 1.0 / result : result;
}

}  // namespace engine
