/*
 * Pins the money and ageing rules of the five facility kinds. Level is the common input: it sets
 * upkeep, build cost and seats, and values above 5 count as 5 wherever a test tries them. Age
 * lowers the level that takes effect without changing the one that was built. The net gain joins
 * these rules by setting the extra gate income of the next level against its extra upkeep.
 */
#include "engine/finance/facility_rules.hpp"

#include <gtest/gtest.h>

#include <array>

namespace engine::finance {
namespace {

using K = FacilityKind;

TEST(FacilityUpkeep, MatchesTheYearlyTableAtEveryLevel) {
  struct Case {
    FacilityKind kind;
    std::array<std::int64_t, 6> by_level;
  } cases[] = {
      {K::Stadium, {0, 36'000, 111'000, 261'000, 861'000, 2'061'000}},
      {K::Clubhouse, {0, 30'000, 90'000, 210'000, 510'000, 960'000}},
      {K::Indoor, {0, 37'500, 112'500, 262'500, 622'500, 1'162'500}},
      {K::DevCenter, {0, 37'500, 112'500, 262'500, 622'500, 1'162'500}},
      {K::Field, {0, 7'500, 25'500, 55'500, 180'500, 420'500}},
  };
  for (const auto& c : cases) {
    for (std::uint8_t level = 0; level <= 5; ++level)
      EXPECT_EQ(facility_upkeep(c.kind, level), c.by_level[level])
          << facility_kind_text(c.kind) << " level " << int{level};
    EXPECT_EQ(facility_upkeep(c.kind, 9), c.by_level[5]) << "a level above 5 counts as 5";
  }
}

// Build time follows from cost alone: 3,000,000 still takes one year and 4,000,000 takes two. That
// is why the indoor facility's level 3 is ready sooner than the stadium's, which costs 5,000,000.
TEST(FacilityProjects, CostAndBuildTimeFollowTheLevelReached) {
  struct Case {
    FacilityKind kind;
    std::uint8_t to_level;
    std::int64_t cost;
    std::int64_t years;
  } cases[] = {
      {K::Stadium, 2, 2'500'000, 1},   {K::Stadium, 3, 5'000'000, 2},
      {K::Stadium, 1, 1'200'000, 1},   {K::Stadium, 5, 20'000'000, 2},
      {K::Indoor, 3, 3'000'000, 1},    {K::Indoor, 4, 6'000'000, 2},
      {K::DevCenter, 3, 3'000'000, 1}, {K::Clubhouse, 3, 2'400'000, 1},
      {K::Clubhouse, 4, 5'000'000, 2}, {K::Field, 5, 4'000'000, 2},
      {K::Field, 4, 2'500'000, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(build_cost(c.kind, c.to_level), c.cost) << facility_kind_text(c.kind);
    EXPECT_EQ(upgrade_years(build_cost(c.kind, c.to_level)), c.years) << c.cost;
  }
  EXPECT_EQ(build_cost(K::Stadium, 0), 0);
}

// The share is taken from the build cost of the level already standing: 35 percent of 5,000,000
// for a level 3 stadium is 1,750,000.
TEST(FacilityProjects, RenovationCostsThirtyFivePercentOfTheCurrentLevel) {
  EXPECT_EQ(renovation_cost(K::Stadium, 3), 1'750'000);
  EXPECT_EQ(renovation_cost(K::Clubhouse, 3), 840'000);
  EXPECT_EQ(renovation_cost(K::Field, 1), 87'500);
  EXPECT_EQ(renovation_cost(K::Stadium, 7), renovation_cost(K::Stadium, 5));
}

// Condition changes at ages 3, 15 and 25, but the penalty starts at 15, so classes 0 and 1 both
// cost no level. A negative age reads as new.
TEST(FacilityAge, WearAndConditionChangeAtTheirBoundaries) {
  struct Case {
    std::int64_t age;
    std::uint8_t penalty;
    std::uint8_t condition;
  } cases[] = {{0, 0, 0},  {2, 0, 0},  {3, 0, 1},  {14, 0, 1}, {15, 1, 2},
               {24, 1, 2}, {25, 2, 3}, {30, 2, 3}, {-4, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(wear_penalty(c.age), c.penalty) << c.age;
    EXPECT_EQ(condition_class(c.age), c.condition) << c.age;
  }
  // The penalty is subtracted from the built level, 3 - 1 = 2 at age 20, and the result stops at 0
  // because levels are unsigned.
  EXPECT_EQ(effective_level(3, 20), 2);
  EXPECT_EQ(effective_level(3, 25), 1);
  EXPECT_EQ(effective_level(1, 30), 0) << "never below 0";
  EXPECT_EQ(effective_level(0, 15), 0);
}

TEST(StadiumSeats, GrowWithTheLevelAndStopAtFive) {
  const std::array<std::int64_t, 6> seats = {1'500, 2'500, 4'000, 6'000, 8'500, 11'500};
  for (std::uint8_t level = 0; level <= 5; ++level) EXPECT_EQ(stadium_seats(level), seats[level]);
  EXPECT_EQ(stadium_seats(200), 11'500);
}

// The figures are demand, present fans, ticket price and home games, and the level passed is the
// current one. A kind that earns nothing at the gate gives no value, which differs from the 0 of a
// stadium already at the top.
TEST(FacilityNetGain, OnlyTheGateFacilitiesEarn) {
  const GateFigures gate{5'000, 4'000, 12.0, 30};
  // (12 - 2) * (5,000 capped at 6,000 seats - 4,000) * 30 less the extra upkeep 150,000.
  EXPECT_EQ(facility_net_gain(K::Stadium, 2, gate), 150'000);
  // 30 * 4,000 * 1.25 less 30,000 more upkeep.
  EXPECT_EQ(facility_net_gain(K::Field, 2, gate), 120'000);
  EXPECT_EQ(facility_net_gain(K::Stadium, 5, gate), 0) << "no more seats and no more upkeep";
  EXPECT_EQ(facility_net_gain(K::Clubhouse, 2, gate), std::nullopt);
  EXPECT_EQ(facility_net_gain(K::Indoor, 2, gate), std::nullopt);
  EXPECT_EQ(facility_net_gain(K::DevCenter, 2, gate), std::nullopt);
}

// The second case has 500 more fans at a price of 1 against a cost of 2, over 10 games: -5,000
// before upkeep. In the third, 1 fan x 2 games x 1.25 is 2.5 and becomes 3.
TEST(FacilityNetGain, SeatsNobodyWantsEarnNothingButCostUpkeep) {
  // Demand of 3,000 does not fill the 4,000 seats of level 2: only the upkeep is left.
  EXPECT_EQ(facility_net_gain(K::Stadium, 2, {3'000, 3'000, 15.0, 25}), -150'000);
  // A price below the cost per attendee loses money on every extra fan.
  EXPECT_EQ(facility_net_gain(K::Stadium, 0, {2'000, 1'500, 1.0, 10}), -5'000 - 36'000);
  // Half a unit rounds away from zero before the upkeep is taken off.
  EXPECT_EQ(facility_net_gain(K::Field, 0, {0, 1, 0, 2}), 3 - 7'500);
}

}  // namespace
}  // namespace engine::finance
