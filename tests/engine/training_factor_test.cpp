/*
 * Tests how coaches, training money and worn facilities turn into player growth factors.
 * staff_development reduces the coaches to a staff level, staff_factor blends that level with
 * money, and growth_factors multiplies the result by a facility multiplier for pitchers and for
 * hitters.
 */
#include "engine/training_factor.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using finance::AgedFacility;
using finance::FacilityKind;

TEST(StaffDevelopment, PicksFromEveryCoachAndTheTopFourMean) {
  const std::vector<std::int32_t> staff{60, 50, 45, 30};
  const StaffDevelopment development = staff_development(staff);
  // The mean is 185 / 4 = 46.25, kept as 46. Without coaches the level falls back to 20, not 0.
  EXPECT_EQ(development.picks, 10);
  EXPECT_EQ(development.staff, 46);
  const StaffDevelopment none = staff_development({});
  EXPECT_EQ(none.picks, 0);
  EXPECT_EQ(none.staff, 20);
}

TEST(StaffFactor, FollowsMoneyAndStaffWithinItsBounds) {
  EXPECT_DOUBLE_EQ(staff_factor(50, 0), 0.94) << "no money gives input level 20";
  EXPECT_DOUBLE_EQ(staff_factor(50, -5), 0.94) << "negative money counts as none";
  EXPECT_DOUBLE_EQ(staff_factor(20, 0), 0.8);
  EXPECT_DOUBLE_EQ(staff_factor(80, 100'000'000), 1.2);
  // 300,000 gives input 20 + 60 * (1 - 1/e) = 57.93, rounded to 58: (17.4 + 35 - 50) / 30.
  EXPECT_DOUBLE_EQ(staff_factor(50, 300'000), 1.0 + 0.2 * ((0.3 * 58 + 0.7 * 50 - 50) / 30));
}

TEST(GrowthFactors, WearLowersThePracticeFacilities) {
  struct Case {
    std::uint8_t level;
    std::int64_t age;
    std::uint8_t effective;
    double multiplier;
  };
  // Wear lowers the level but stops at 0. The multiplier starts at 0.84 and gains 0.08 a level;
  // level 7 gives 1.24, not 1.40.
  const Case cases[] = {
      {3, 14, 3, 1.08}, {3, 20, 2, 1.0}, {3, 30, 1, 0.92}, {0, 30, 0, 0.84}, {7, 0, 7, 1.24}};
  for (const auto& c : cases) {
    const AgedFacility dev_center{FacilityKind::DevCenter, c.level, c.age};
    const AgedFacility indoor{FacilityKind::Indoor, 2, 0};
    // Staff 50 without money gives 0.94. The dev center moves only the pitchers; indoor level 2 is
    // neutral for hitters.
    const GrowthFactors factors = growth_factors(50, 0, indoor, dev_center);
    EXPECT_EQ(factors.dev_center_level, c.effective) << int(c.level) << " aged " << c.age;
    EXPECT_NEAR(factors.pitcher_multiplier, 0.94 * c.multiplier, 1e-12);
    EXPECT_NEAR(factors.hitter_multiplier, 0.94, 1e-12);
    EXPECT_EQ(factors.indoor_level, 2);
    EXPECT_EQ(factors.staff, 50);
    EXPECT_EQ(factors.budget, 0);
  }
}

}  // namespace
}  // namespace engine
