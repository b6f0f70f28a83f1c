// A season's verdict: the goal met or missed, and the grade's band that the verdict never beats.
#include "engine/career/season_verdict.hpp"

#include <gtest/gtest.h>

namespace engine::career {
namespace {

using history::Finish;

// Goals of a stage look only at the finish, and any later stage also meets them: a champion
// satisfies Omaha, while rank 3 does not help a team stopped in the super regional. An RPI goal
// looks only at the rank, so a champion ranked 51 misses a target of 50, and a season without a
// rank cannot meet one.
TEST(SeasonVerdict, MandateMetByFinishOrRank) {
  const struct {
    GoalKind kind;
    std::uint32_t rpi;
    Finish finish;
    std::optional<std::int64_t> rank;
    bool met;
  } cases[] = {
      {GoalKind::Super, 0, Finish::Regional, std::nullopt, false},
      {GoalKind::Super, 0, Finish::Super, std::nullopt, true},
      {GoalKind::Omaha, 0, Finish::Super, 3, false},
      {GoalKind::Omaha, 0, Finish::Cws, 3, true},
      {GoalKind::Omaha, 0, Finish::Champion, 1, true},
      {GoalKind::Tournament, 0, Finish::Conference, 20, false},
      {GoalKind::Tournament, 0, Finish::Regional, 40, true},
      {GoalKind::Rpi, 50, Finish::None, 50, true},
      {GoalKind::Rpi, 50, Finish::Champion, 51, false},
      {GoalKind::Rpi, 50, Finish::None, std::nullopt, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mandate_met({c.kind, c.rpi}, c.finish, c.rank), c.met)
        << goal_kind_text(c.kind) << " " << c.rpi << " " << history::finish_text(c.finish);
}

// The grade's band is the ceiling, and a missed mandate lowers it to fell short at best. A grade
// of 9 with the mandate missed becomes fell short, while -14 stays failed because it is already
// lower. Reaching the mandate never lifts a verdict: -6 with a trip to Omaha still fell short.
TEST(SeasonVerdict, NeverBetterThanTheGradesBandAndLoweredByAMissedMandate) {
  // The 8 here does not take part in the verdict: reaching Omaha from rank 12 still meets this
  // goal.
  const SeasonGoal omaha{GoalKind::Omaha, 8};
  const SeasonGoal field{GoalKind::Tournament, 32};
  const SeasonGoal rpi40{GoalKind::Rpi, 40};
  // Grades close to -4 and -12 are paired with a met mandate, so the band edge alone decides those
  // rows. The RPI rows hold the grade at 9 and move the rank from 40 to 41, which turns exceeded
  // into fell short.
  const struct {
    const char* what;
    SeasonGoal goal;
    double grade;
    Finish finish;
    std::optional<std::int64_t> rank;
    std::string_view verdict;
  } cases[] = {
      {"a missed mandate with a grade that met", omaha, 2, Finish::Super, 12, "fell_short"},
      {"a missed mandate with a grade that exceeded", omaha, 9, Finish::Super, 12, "fell_short"},
      {"a missed mandate with a failing grade", omaha, -14, Finish::Super, 12, "failed"},
      {"the mandate reached", omaha, 2, Finish::Cws, 12, "met"},
      {"the mandate reached with a grade that fell short", omaha, -6, Finish::Cws, 12,
       "fell_short"},
      {"a losing record in the field, graded far below", field, -24.41, Finish::Regional, 60,
       "failed"},
      {"in the field with a grade just failing", field, -12.1, Finish::Regional, 30, "failed"},
      {"in the field with a grade at the foot of fell short", field, -12, Finish::Regional, 30,
       "fell_short"},
      {"in the field with a grade just short", field, -4.03, Finish::Regional, 30, "fell_short"},
      {"in the field with a grade at the foot of met", field, -4, Finish::Regional, 30, "met"},
      {"a title past the goal with a grade that met", omaha, 3.5, Finish::Champion, 3, "met"},
      {"a title past the goal with a grade that exceeded", omaha, 8, Finish::Champion, 1,
       "exceeded"},
      {"an RPI goal met with a grade that exceeded", rpi40, 9, Finish::None, 40, "exceeded"},
      {"an RPI goal met with a grade that met", rpi40, 1, Finish::Champion, 40, "met"},
      {"an RPI goal missed by one rank", rpi40, 9, Finish::None, 41, "fell_short"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(verdict_text(season_verdict(c.grade, c.goal, c.finish, c.rank)), c.verdict) << c.what;
}

}  // namespace
}  // namespace engine::career
