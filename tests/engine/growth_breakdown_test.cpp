/*
 * Checks how a player's growth splits into factors for staff, budget, facility and playing time,
 * and how these combine with a grade's base points, a roll and a ceiling adjustment into one gain.
 */
#include "engine/growth_breakdown.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GrowthBreakdown, StaffAndBudgetMultipliers) {
  // An input of 50 is neutral, and 30 points away from it weigh 0.7 for staff and 0.3 for budget,
  // times 0.2. Staff 100 with budget input 80 weighs 1.1667 + 0.3 = 1.4667, so both are divided by
  // that sum.
  const struct {
    std::int32_t staff;
    std::int64_t budget;
    double staff_multiplier, budget_multiplier;
  } cases[] = {
      {80, 0, 1.14, 0.94},           // input 20: |0.7 - 0.3| is under 1
      {80, -50'000, 1.14, 0.94},     // a negative budget counts as none
      {80, 10'000'000, 1.14, 1.06},  // input 80: the sum is exactly 1
      {20, 0, 0.86, 0.94},
      {100, 10'000'000, 1.1590909090909092, 1.040909090909091},  // scaled down to a sum of 1
      {50, 300'000, 1.0, 1.0 + 0.2 * (58 - 50) * 0.3 / 30},      // input 58
  };
  for (const auto& c : cases) {
    const StaffBudget parts = staff_budget_multipliers(c.staff, c.budget);
    EXPECT_NEAR(parts.staff(), c.staff_multiplier, 1e-12) << c.staff << " " << c.budget;
    EXPECT_NEAR(parts.budget(), c.budget_multiplier, 1e-12) << c.staff << " " << c.budget;
  }
}

TEST(GrowthBreakdown, PlayingTimeAndGradePoints) {
  // The multiplier rises evenly from 0.9 at a share of 0 to 1.1 at 0.12 and is flat outside.
  const std::pair<double, double> shares[] = {
      {0.06, 1.0}, {-0.2, 0.9}, {0.0, 0.9}, {0.12, 1.1}, {0.5, 1.1}};
  for (const auto& [share, multiplier] : shares)
    EXPECT_NEAR(playing_time_multiplier(share), multiplier, 1e-12) << share;
  EXPECT_EQ(grade_points(Grade::APlus), 6.0);
  EXPECT_EQ(grade_points(Grade::C), 2.5);
  EXPECT_EQ(grade_points(Grade::DMinus), 0.5);
}

TEST(GrowthBreakdown, PointsAddUpToTheModelledGain) {
  // Staff and budget effects add up before multiplying, 1 + 0.14 - 0.06 = 1.08, and the -0.5 is
  // applied after the product: 6.42816 - 0.5 = 5.92816. The stored facility level stays 7 although
  // its factor uses 5.
  const GrowthBreakdown g = growth_factor(Grade::B, 80, 0, 7, 0.06, 1.2, -0.5);
  EXPECT_NEAR(g.facility, 1.24, 1e-12);  // levels above 5 count as 5
  EXPECT_EQ(g.facility_level, 7);
  EXPECT_NEAR(g.play, 1.0, 1e-12);
  EXPECT_EQ(g.roll, 1.2);
  EXPECT_EQ(g.share, 0.06);
  EXPECT_EQ(g.points.grade, 4.0);
  EXPECT_NEAR(g.points.staff, 4.0 * 0.14, 1e-12);
  EXPECT_NEAR(g.points.budget, 4.0 * -0.06, 1e-12);
  EXPECT_EQ(g.points.ceiling, -0.5);
  EXPECT_NEAR(g.gain, 4.0 * 1.08 * 1.24 * 1.0 * 1.2 - 0.5, 1e-12);
}

}  // namespace
}  // namespace engine
