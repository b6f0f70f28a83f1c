/*
 * Pins what a coach costs and what his ratings bring. The salary follows the mean of three
 * ratings, with a floor and rounding to whole thousands, while each rating separately sets a
 * weekly or training allowance that climbs in steps.
 */
#include "engine/finance/coach_ratings.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::finance {
namespace {

// A mean of 20 or less asks the floor of 50,000; 10, 20 and 30 show that the mean counts, not the
// lowest rating.
TEST(AskingSalary, RisesWithTheMeanRatingInWholeThousands) {
  struct Case {
    std::int32_t recruiting, scouting, development;
    std::int64_t salary;
  } cases[] = {
      {20, 20, 20, 50'000},  {1, 1, 1, 50'000},     {10, 20, 30, 50'000},
      {40, 40, 40, 95'000},  {40, 41, 42, 99'000},  {50, 50, 50, 136'000},
      {60, 60, 60, 186'000}, {80, 80, 80, 311'000}, {99, 99, 99, 455'000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(asking_salary(c.recruiting, c.scouting, c.development), c.salary)
        << c.recruiting << ", " << c.scouting << ", " << c.development;
}

TEST(AskingSalary, TheMeanIsNotTruncated) {
  // A mean of 41.33 asks 99,895 before rounding; a mean cut to 41 would ask 98,654.
  EXPECT_EQ(asking_salary(41, 41, 42), 100'000);
}

TEST(CoachSalary, AHeadCoachIsPaidTwoAndAHalfTimes) {
  EXPECT_EQ(coach_salary(20.0, true), 125'000);
  EXPECT_EQ(coach_salary(5.0, true), 125'000);
  EXPECT_EQ(coach_salary(40.0, true), 238'000) << "rounded after the factor: 95,000 x 2.5";
  EXPECT_EQ(coach_salary(50.0, false), 136'000);
  EXPECT_EQ(coach_salary(std::nan(""), false), 0);
}

// Rows sit on both sides of each step. At 150 pitches and scouts have stopped at 6 and 3, while
// picks go on to 7; negative ratings give the lowest values.
TEST(CoachRatingValues, StepAtTheirBoundaries) {
  struct Case {
    std::int32_t recruiting, scouting, development;
    std::uint32_t pitches, scouts, picks;
  } cases[] = {
      {24, 33, 24, 2, 1, 1},  {25, 34, 25, 3, 2, 2},    {99, 67, 74, 5, 2, 3},
      {100, 68, 75, 6, 3, 4}, {150, 150, 150, 6, 3, 7}, {-9, -9, -9, 2, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(weekly_pitches(c.recruiting), c.pitches) << c.recruiting;
    EXPECT_EQ(weekly_scouts(c.scouting), c.scouts) << c.scouting;
    EXPECT_EQ(training_picks(c.development), c.picks) << c.development;
  }
}

}  // namespace
}  // namespace engine::finance
