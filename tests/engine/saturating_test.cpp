/*
 * Checks 64-bit arithmetic that stops at the limits of the type instead of overflowing: converting
 * a double to an integer, and summing one list of terms while subtracting a second.
 */
#include "engine/saturating.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Saturating, TruncatesTowardZeroAndSaturates) {
  constexpr auto kMax = std::numeric_limits<int64_t>::max();
  constexpr auto kMin = std::numeric_limits<int64_t>::min();
  // The last literal, 2^53 + 1, has no exact double and is already rounded to 2^53 before the
  // call. 1e19 is beyond the int64_t maximum of about 9.22e18.
  const struct {
    double x;
    int64_t expected;
  } cases[] = {{2.9, 2},      {-2.9, -2},
               {0.5, 0},      {-0.5, 0},
               {kNan, 0},     {kInf, kMax},
               {-kInf, kMin}, {1e19, kMax},
               {-1e19, kMin}, {9007199254740993.0, 9007199254740992}};
  for (const auto& c : cases) EXPECT_EQ(trunc_i64(c.x), c.expected) << c.x;
}

TEST(Saturating, SumIsExactUntilTheBoundsAndNeverWraps) {
  constexpr auto kMax = std::numeric_limits<int64_t>::max();
  constexpr auto kMin = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(saturating_sum({1, 2, 3}, {10}), -4);
  EXPECT_EQ(saturating_sum({}), 0);
  EXPECT_EQ(saturating_sum({kMax, 1}), kMax);
  EXPECT_EQ(saturating_sum({kMin}, {1}), kMin);
  EXPECT_EQ(saturating_sum({}, {kMin}), kMax) << "negating the lowest value does not wrap";
  // Intermediate totals beyond the bounds still come back when the rest of the terms cancel.
  EXPECT_EQ(saturating_sum({kMax, kMax}, {kMax}), kMax);
  // Only the final total is clamped: the exact sum is 5 - 2 = 3, while clamping after each term
  // would give -2.
  EXPECT_EQ(saturating_sum({kMax, 5}, {kMax, 2}), 3);
  EXPECT_EQ(saturating_sum({kMin, kMin}, {kMin}), kMin);
}

}  // namespace
}  // namespace engine
