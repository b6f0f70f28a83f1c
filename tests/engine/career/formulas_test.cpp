/*
 * Checks the arithmetic shared by career evaluation: a league rank becomes a score, and an
 * expected score is turned back into a season goal by finding the lowest rank that still meets it.
 * The same score drives the pace of a running season. Separate tables pin the spending of coach
 * points and the cut-offs of the security and verdict bands, mostly with values on both sides of
 * an edge.
 */
#include "engine/career/formulas.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace engine::career {
namespace {

TEST(RankScore, LeagueOf310WithAFieldOf64) {
  // Bonus bands make the score fall in steps. From rank 8 to 9 it drops 3.43, more than the 2.97
  // lost over the seven ranks from 9 to 16. Rank 96 is 1.5 times the field of 64, the last rank
  // with a bonus.
  const struct {
    std::uint32_t rank;
    double score;
  } cases[] = {{1, 99},     {8, 96.97},  {9, 93.54},  {16, 90.57},
               {64, 67.75}, {96, 54.72}, {97, 53.39}, {310, 15}};
  for (const auto& c : cases) EXPECT_NEAR(rank_score(c.rank, 310, 64), c.score, 0.005) << c.rank;
  // The result is the mean of the prior 50 and the score of rank 10: (50 + 93.12) / 2 = 71.56.
  EXPECT_NEAR(finish_points(10, 310, 64, 50), 71.56, 0.005);
}

TEST(RankScore, RankZeroAndTinyLeagues) {
  EXPECT_EQ(rank_score(0, 310, 64), rank_score(1, 310, 64));
  EXPECT_EQ(rank_score(0, 310, 64), 99);
  // A league of one (or none) places every rank at the top before the band bonus.
  EXPECT_EQ(rank_score(5, 1, 64), 99);
  // Rank 500 lies beyond 1.5 * 4 = 6, so only the base of 90 is left, without the 9 that rank 5
  // gets above.
  EXPECT_EQ(rank_score(500, 1, 4), 90);
  // Below the field's band of 1.5 x field nothing is added; the last of 97 programs keeps 15.
  EXPECT_EQ(rank_score(97, 97, 64), 15);
}

TEST(ExpectedGoal, KindsAndTargetsFromTheExpectation) {
  // With a field of 64, rank 16 scores 90.57 and is the lowest to meet 90, hence a super regional
  // goal. An expectation of 100 is beyond even rank 1, which then serves as the target.
  const struct {
    std::uint32_t n, field;
    double expectation;
    SeasonGoal goal;
  } cases[] = {
      {310, 64, 90, {GoalKind::Super, 16}},      {310, 32, 90, {GoalKind::Tournament, 12}},
      {310, 16, 90, {GoalKind::Omaha, 8}},       {310, 8, 90, {GoalKind::Omaha, 7}},
      {310, 64, 80, {GoalKind::Tournament, 32}}, {310, 16, 80, {GoalKind::Rpi, 25}},
      {310, 64, 60, {GoalKind::Rpi, 80}},        {310, 8, 60, {GoalKind::Rpi, 80}},
      {310, 64, 100, {GoalKind::Omaha, 1}},      {1, 64, 50, {GoalKind::Omaha, 1}},
  };
  for (const auto& c : cases) {
    const SeasonGoal goal = expected_goal(c.n, c.field, c.expectation);
    EXPECT_EQ(goal, c.goal) << c.n << "/" << c.field << "/" << c.expectation << " gave "
                            << goal_kind_text(goal.kind) << " " << goal.rpi;
  }
}

TEST(ExpectedGoal, FieldsOf32And8NeverAskForASuperRegional) {
  // Half-point steps across the whole range of scores catch a goal kind that would appear only in
  // a narrow band.
  for (double expectation = 15; expectation <= 99; expectation += 0.5) {
    EXPECT_NE(expected_goal(310, 32, expectation).kind, GoalKind::Super) << expectation;
    const GoalKind kind = expected_goal(310, 8, expectation).kind;
    EXPECT_TRUE(kind == GoalKind::Omaha || kind == GoalKind::Rpi) << expectation;
  }
}

TEST(ExpectedGoal, RpiTargetsRoundUpToFivesButNotPastTheLeague) {
  // In a league of 12 with a field of 2, rank 11 is the lowest to meet 15.5; 15 would pass the
  // league's size.
  ASSERT_LT(rank_score(12, 12, 2), 15.5);
  ASSERT_GE(rank_score(11, 12, 2), 15.5);
  // Rank 11 would round up to 15, so the target is held at the league's 12 programs.
  EXPECT_EQ(expected_goal(12, 2, 15.5), (SeasonGoal{GoalKind::Rpi, 12}));
  for (double expectation = 15; expectation <= 99; expectation += 1) {
    const SeasonGoal goal = expected_goal(310, 64, expectation);
    // The league size of 310 is itself a multiple of five, so holding a target to it cannot break
    // this check.
    if (goal.kind == GoalKind::Rpi) {
      EXPECT_EQ(goal.rpi % 5, 0u) << expectation;
    }
  }
}

TEST(MandatePace, BandsAroundFourPoints) {
  const double at_ten = rank_score(10, 310, 64);
  const struct {
    double expectation;
    Pace pace;
  } cases[] = {{at_ten - 4, Pace::OnTrack},
               {at_ten + 4, Pace::OnTrack},
               {at_ten - 4.01, Pace::Ahead},
               {at_ten + 4.01, Pace::Behind},
               {at_ten, Pace::OnTrack}};
  for (const auto& c : cases) {
    const auto [pace, margin] = mandate_pace(10, 310, 64, c.expectation);
    EXPECT_EQ(pace, c.pace) << c.expectation;
    EXPECT_DOUBLE_EQ(margin, at_ten - c.expectation);
  }
}

TEST(CheckCoachPoints, AllowsOnlyWhatIsHeldAndStaysBelowAHundred) {
  const CoachTriple ratings = {50, 60, 70};
  // All three amounts are checked together, and one bad value refuses the whole request. The
  // amounts {-1, 5, 5} total 9 of the 10 held, so only the sign check can refuse them. In the last
  // row the total is affordable, but the rating is already past 99 and adding 1 in 32 bits would
  // overflow.
  const struct {
    CoachTriple ratings;
    std::int32_t held;
    CoachTriple amounts;
    std::optional<CoachTriple> result;
  } cases[] = {
      {ratings, 10, {3, 3, 4}, CoachTriple{53, 63, 74}},
      {ratings, 0, {0, 0, 0}, ratings},
      {ratings, 10, {3, 3, 5}, std::nullopt},   // more than held
      {ratings, 10, {-1, 5, 5}, std::nullopt},  // a negative amount
      {ratings, 40, {0, 0, 29}, CoachTriple{50, 60, 99}},
      {ratings, 40, {0, 0, 30}, std::nullopt},  // 100
      // The sum is taken in 64 bits: these would wrap to 0 in 32 and pass.
      {ratings, 10, {INT_MAX, INT_MAX, 2}, std::nullopt},
      {{0, 0, 0}, INT_MAX, {INT_MAX, INT_MAX, 2}, std::nullopt},
      {{INT_MAX, 0, 0}, 10, {1, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(check_coach_points(c.ratings, c.held, c.amounts), c.result)
        << c.amounts[0] << "," << c.amounts[1] << "," << c.amounts[2] << " of " << c.held;
}

TEST(CareerBands, SecurityAndVerdictEdges) {
  // Each value opening a band belongs to the better one: security 60, 35 and 15.
  const struct {
    std::int64_t security;
    const char* band;
  } bands[] = {{60, "secure"},   {59, "stable"}, {35, "stable"}, {34, "hot_seat"},
               {15, "hot_seat"}, {14, "danger"}, {0, "danger"}};
  for (const auto& b : bands) EXPECT_EQ(security_text(security_band(b.security)), b.band);
  // Grades follow the same rule at 8, -4 and -12, where a hundredth less drops to the next
  // verdict.
  const struct {
    double grade;
    const char* verdict;
  } verdicts[] = {{8, "exceeded"},       {7.99, "met"},       {-4, "met"},
                  {-4.01, "fell_short"}, {-12, "fell_short"}, {-12.01, "failed"}};
  for (const auto& v : verdicts) EXPECT_EQ(verdict_text(verdict_of(v.grade)), v.verdict);
}

}  // namespace
}  // namespace engine::career
