/*
 * Pins the numeric helpers at their edges: ties, negative operands, NaN, infinities and values
 * beyond the integer range. Each test stands alone and runs a small table or list through one
 * helper or a matching pair, so that the two rounding widths, or a quotient and its remainder, are
 * checked on the same input.
 */
#include "engine/numeric.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Numeric, RoundsHalfAwayFromZeroAndSaturates) {
  struct Case {
    double x;
    int32_t i32;
    int64_t i64;
  };
  // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and taking the floor would
  // wrongly give 1, because the sum itself rounds to 1.0. NaN gives 0, and 3e9 saturates at 32
  // bits but fits in 64.
  const Case cases[] = {
      {0.5, 1, 1},
      {-0.5, -1, -1},
      {2.5, 3, 3},  // not to even
      {-2.5, -3, -3},
      {668.7, 669, 669},
      {799.6, 800, 800},
      {0.49999999999999994, 0, 0},
      {kNan, 0, 0},
      {-kNan, 0, 0},
      {kInf, INT32_MAX, INT64_MAX},
      {-kInf, INT32_MIN, INT64_MIN},
      {3e9, INT32_MAX, 3'000'000'000},
      {-3e9, INT32_MIN, -3'000'000'000},
      {2147483647.4, INT32_MAX, 2147483647},
      {-2147483648.4, INT32_MIN, -2147483648},
      {9.3e18, INT32_MAX, INT64_MAX},
      {-9.3e18, INT32_MIN, INT64_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(round_i32(c.x), c.i32) << c.x;
    EXPECT_EQ(round_i64(c.x), c.i64) << c.x;
  }
}

TEST(Numeric, FloorDivisionAndModulo) {
  struct Case {
    int32_t a, b, div, mod;
  };
  // Division rounds down, where C++'s own operator cuts toward zero: -7 / 2 is -4, leaving -7 -
  // (-8) = 1. The remainder takes the sign of the divisor.
  const Case cases[] = {
      {7, 2, 3, 1},   {-7, 2, -4, 1}, {7, -2, -4, -1}, {-7, -2, 3, -1},
      {-8, 2, -4, 0}, {0, 5, 0, 0},   {-1, 10, -1, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(floor_div(c.a, c.b), c.div) << c.a << " / " << c.b;
    EXPECT_EQ(floor_mod(c.a, c.b), c.mod) << c.a << " % " << c.b;
    EXPECT_EQ(floor_div<int64_t>(c.a, c.b), c.div);
    EXPECT_EQ(floor_mod<int64_t>(c.a, c.b), c.mod);
  }
}

TEST(Numeric, TenthsToPointsRoundsHalfUp) {
  // Ties go up, not away from zero: 205 gives 21, but -5, which is minus half a point, gives 0.
  const std::pair<int32_t, int32_t> cases[] = {{200, 20}, {204, 20}, {205, 21}, {649, 65},
                                               {800, 80}, {-5, 0},   {-6, -1}};
  for (auto [tenths, points] : cases) EXPECT_EQ(tenths_to_points(tenths), points) << tenths;
}

TEST(Numeric, TotalOrderSortsEveryDouble) {
  std::vector<double> values{
      kNan, 1.0, -0.0, kInf, -kNan, 0.0, -kInf, -1.0, std::numeric_limits<double>::denorm_min()};
  // Sorting with plain < would break std::sort's ordering requirement once a NaN is present, so a
  // total order is needed.
  std::sort(values.begin(), values.end(), total_order_less);
  ASSERT_EQ(values.size(), 9u);
  // A NaN equals nothing, itself included, and -0.0 equals 0.0, so these places are told apart by
  // sign bit.
  EXPECT_TRUE(std::isnan(values[0]) && std::signbit(values[0]));
  EXPECT_EQ(values[1], -kInf);
  EXPECT_EQ(values[2], -1.0);
  EXPECT_TRUE(values[3] == 0.0 && std::signbit(values[3]));
  EXPECT_TRUE(values[4] == 0.0 && !std::signbit(values[4]));
  EXPECT_EQ(values[5], std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(values[6], 1.0);
  EXPECT_EQ(values[7], kInf);
  EXPECT_TRUE(std::isnan(values[8]) && !std::signbit(values[8]));

  EXPECT_EQ(total_order(2.0, 2.0), std::strong_ordering::equal);
  EXPECT_EQ(total_order(-2.0, -3.0), std::strong_ordering::greater);
}

}  // namespace
}  // namespace engine
