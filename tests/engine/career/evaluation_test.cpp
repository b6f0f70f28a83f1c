/*
 * Checks how a coach's season is judged and what follows from it. Prestige and poll rank give an
 * expectation, RPI rank and finish give a score, and their difference plus a recruiting part is
 * the grade. Recent grades then set job security, which decides a firing, while the user's coach
 * also earns points. Retirement is drawn separately and applies only when no firing came first.
 */
#include "engine/career/evaluation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/career/formulas.hpp"
#include "engine/rng.hpp"

namespace engine::career {
namespace {

using history::Finish;

// A neutral season that each test bends in one or two fields. Prestige now and at hiring are
// equal, so the prior is plainly 60, and the finish, titles, recruiting and earlier grades keep
// their defaults.
EvaluationInput base_input() {
  EvaluationInput in;
  in.year = 2030;
  in.n = 310;
  in.field = 64;
  in.prestige_before = 60;
  in.hire_prestige = 60;
  in.hired_year = 2026;
  in.poll_rank = 20;
  in.rpi_rank = 20;
  return in;
}

TEST(EvaluateSeason, ExpectationFromPriorAndPoll) {
  EvaluationInput in = base_input();
  // A hire prestige of 80 over a current 60 raises the prior to 70. A lower one is ignored, so a
  // program that has grown is judged by its present prestige.
  in.hire_prestige = 80;  // above: the mean of the two
  EXPECT_DOUBLE_EQ(evaluate_season(in).expectation, finish_points(20, 310, 64, 70));
  in.hire_prestige = 40;  // below: prestige before
  EXPECT_DOUBLE_EQ(evaluate_season(in).expectation, finish_points(20, 310, 64, 60));
  in.poll_rank.reset();  // unpolled: the prior alone
  EXPECT_DOUBLE_EQ(evaluate_season(in).expectation, 60);
}

TEST(EvaluateSeason, ScoreFromRpiRankAndFinish) {
  EvaluationInput in = base_input();
  in.rpi_rank.reset();
  in.finish = Finish::Super;
  // Without an RPI rank the score starts from the floor of 15, and reaching the super regional
  // adds 8.
  EXPECT_DOUBLE_EQ(evaluate_season(in).score, 15 + 8);
  in.rpi_rank = 1;
  in.finish = Finish::None;
  EXPECT_DOUBLE_EQ(evaluate_season(in).score, 90);
  in.rpi_rank = 0;  // counts as 1
  EXPECT_DOUBLE_EQ(evaluate_season(in).score, 90);
  // A league of one has no spread of ranks, so rank 7 still scores the full 90.
  in.n = 1;
  in.rpi_rank = 7;
  EXPECT_DOUBLE_EQ(evaluate_season(in).score, 90);
}

TEST(EvaluateSeason, GradeAndSecurityWeighTheLastFourGrades) {
  EvaluationInput in = base_input();
  in.poll_rank.reset();
  in.rpi_rank = 1;  // score 90, expectation 60: grade 30
  EvaluationResult one = evaluate_season(in);
  EXPECT_DOUBLE_EQ(one.grade, 30);
  EXPECT_EQ(one.security, 80) << "one grade: 50 + grade";
  in.titles = 1;
  EXPECT_EQ(evaluate_season(in).security, 90) << "10 a title";

  in.titles = 0;
  in.recruiting = recruiting_part(10, 40);  // 4 log2(4) = 8, clamped to 6
  EXPECT_DOUBLE_EQ(in.recruiting->value, 6);
  // Earlier grades are newest first. Weights of 4, 3, 2 and 1 start with the current grade, so -10
  // counts three times and -40 once.
  const std::vector<double> earlier = {-10, -20, -40};
  in.earlier_grades = earlier;
  const EvaluationResult four = evaluate_season(in);
  EXPECT_DOUBLE_EQ(four.grade, 36);
  // 2.5 (4 * 36 - 30 - 40 - 40) / 10 + 50 = 58.5, rounded away from zero.
  EXPECT_EQ(four.security, 59);
  // Seasons count both ends: 2026 through 2030 is five.
  EXPECT_EQ(four.seasons, 5);

  in.earlier_grades = {};
  in.recruiting.reset();
  in.rpi_rank.reset();
  in.prestige_before = 99;  // grade 15 - 99 = -84: 50 - 84 clamps to 0
  EXPECT_EQ(evaluate_season(in).security, 0);
}

TEST(EvaluateSeason, RecruitingPartClampsBothWays) {
  // A better first rank gives a positive part, a worse one a negative. Ranks 40 and 10 give 4
  // log2(10 / 40) = -8, held at -6, while 20 and 40 give exactly 4.
  EXPECT_DOUBLE_EQ(recruiting_part(40, 10).value, -6);
  EXPECT_DOUBLE_EQ(recruiting_part(20, 40).value, 4);
  EXPECT_DOUBLE_EQ(recruiting_part(0, 0).value, 0) << "ranks below 1 count as 1";
}

TEST(EvaluateSeason, PointsForTheUsersCoachOnly) {
  // An even grade of 0 is worth 8 points. Grades of 15 and up give the maximum of 15, and grades
  // of -15 and below give nothing.
  const struct {
    double prestige_before;  // with no poll and an RPI rank of 1 the grade is 90 - this
    std::int64_t points;
  } cases[] = {{90, 8}, {75, 15}, {60, 15}, {105, 0}, {120, 0}, {91, 7}, {89, 8}};
  for (const auto& c : cases) {
    EvaluationInput in = base_input();
    in.poll_rank.reset();
    in.rpi_rank = 1;
    in.prestige_before = static_cast<std::int64_t>(c.prestige_before);
    in.hire_prestige = in.prestige_before;
    in.user_coach = true;
    EXPECT_EQ(evaluate_season(in).points, c.points) << c.prestige_before;
    in.user_coach = false;
    EXPECT_EQ(evaluate_season(in).points, 0);
  }
}

TEST(EvaluateSeason, FiringNeedsDangerAndAThirdSeason) {
  // The firing setting shields only the user's coach: with it off, another coach in his third
  // season is still fired. Hired in 2028 and judged in 2030 counts as the third season.
  const struct {
    std::int64_t hired_year;
    bool user, firing, fired;
  } cases[] = {
      {2029, false, true, false},  // second season
      {2028, false, true, true},   // third
      {2030, false, true, false},  // hired this season
      {2028, true, true, true},   {2028, true, false, false}, {2028, false, false, true},
  };
  for (const auto& c : cases) {
    EvaluationInput in = base_input();
    in.rpi_rank.reset();
    in.poll_rank.reset();
    in.prestige_before = 60;  // grade -45: security 5
    in.hired_year = c.hired_year;
    in.user_coach = c.user;
    in.coach_firing = c.firing;
    const EvaluationResult result = evaluate_season(in);
    // Makes sure security is in the danger band, so a coach who is kept owes it to tenure or the
    // setting.
    ASSERT_LT(result.security, 15);
    EXPECT_EQ(result.fired, c.fired)
        << c.hired_year << " user " << c.user << " firing " << c.firing;
  }
}

TEST(Retirement, ChanceRisesFromTheTenthYearAfterTheDebut) {
  // The first flag lifts the base chance from 0.01 to 0.04. Nine years after the debut add
  // nothing, and each year from the tenth adds 0.01: fifteen years give 0.01 + 6 * 0.01 = 0.07.
  // The sum is capped at 1.
  EXPECT_DOUBLE_EQ(retirement_chance(true, 2030, 2021), 0.04);
  EXPECT_DOUBLE_EQ(retirement_chance(false, 2030, 2021), 0.01);
  EXPECT_DOUBLE_EQ(retirement_chance(true, 2030, 2020), 0.05);
  EXPECT_DOUBLE_EQ(retirement_chance(false, 2030, 2015), 0.07);
  EXPECT_DOUBLE_EQ(retirement_chance(false, 2300, 2000), 1.0);
  EXPECT_DOUBLE_EQ(retirement_chance(false, 2030, 2040), 0.01) << "a debut ahead adds nothing";
}

TEST(Retirement, DrawIsTheCoachsOwnStream) {
  Rng rng = derive_stream(42, 0x4e714e00, {2030, 7});
  // The draw depends only on seed, year and coach, so the order in which coaches are processed
  // cannot change it.
  EXPECT_EQ(retirement_draw(42, 2030, 7), rng_uniform(rng));
  EXPECT_NE(retirement_draw(42, 2030, 7), retirement_draw(42, 2030, 8));
  EXPECT_NE(retirement_draw(42, 2030, 7), retirement_draw(42, 2031, 7));
}

TEST(Retirement, OutcomeOrder) {
  // A firing wins over a certain retirement, and the second flag rules retirement out altogether.
  // The draw must be strictly below the chance, so 0.04 against 0.04 keeps the coach.
  EXPECT_EQ(season_outcome(true, true, 0.0, 1.0), Outcome::Fired);
  EXPECT_EQ(season_outcome(false, true, 0.0, 1.0), Outcome::Kept);
  EXPECT_EQ(season_outcome(false, false, 0.0399, 0.04), Outcome::Retired);
  EXPECT_EQ(season_outcome(false, false, 0.04, 0.04), Outcome::Kept);
}

}  // namespace
}  // namespace engine::career
