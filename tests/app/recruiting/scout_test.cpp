// Scouting through the scout command.
#include <gtest/gtest.h>

#include "app/db/rows.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;

Json scout_args(std::int64_t recruit) { return Json{{"recruitId", recruit}}; }

// The filing coach of each report; the tests scout in ascending recruit id.
std::vector<std::int64_t> filing_coaches(DeskLeague& league) {
  auto rows =
      league.connection().prepare("SELECT coach_id FROM scouting_reports ORDER BY recruit_id");
  return db::collect_i64_rows(rows);
}

// Head coach 1 scouts 100 (three reports), assistants 2 to 4 scout 50 (two each); no books.
class Scouting : public ::testing::Test {
 protected:
  // Twelve recruits stand against nine reports a week (3 from the head coach plus 3 x 2 from the
  // assistants), so the allowance runs out before the recruits do.
  Scouting() {
    league.add_program(1);
    league.add_coach(1, 1, "head", 50, 100);
    for (std::int64_t id = 2; id <= 4; ++id) league.add_coach(id, 1, "assistant", 50, 50);
    for (std::int64_t id = 100; id < 112; ++id) league.add_recruit(id);
    league.set_player_program(1);
  }
  DeskLeague league;
};

// Nine different recruits are used because a repeat would spend nothing. The assistants hold the
// same rating, so the order 4, 3, 2 comes from the tie rule alone, and the head coach joins the
// ties as the lowest id once he is down to two.
TEST_F(Scouting, TheStaffFilesNineReportsAWeekMostFreeCoachFirst) {
  for (std::int64_t recruit = 100; recruit < 109; ++recruit)
    EXPECT_EQ(league.value("scout", scout_args(recruit)), nullptr) << recruit;
  EXPECT_EQ(league.error("scout", scout_args(109)), "no scouting left this week");
  // Free reports before each: 3,2,2,2 -> head; then 2,2,2,2 -> the highest id on ties.
  EXPECT_EQ(filing_coaches(league), (std::vector<std::int64_t>{1, 4, 3, 2, 1, 4, 3, 2, 1}));
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM scouting_reports WHERE year = 2027 AND week = 1 "
                         "AND program_id = 1"),
            9);

  // Recruit 109 was refused in week 1, so its success here shows that the count starts again with
  // the week.
  league.set_week(2);
  EXPECT_EQ(league.value("scout", scout_args(109)), nullptr) << "a new week, a new allowance";
}

// The fixture's recruits are 100 to 111, so 999 matches no row; the empty table shows that the
// refusal comes before a report is stored.
TEST_F(Scouting, AnIdThatIsNoRecruitIsRefusedAndSpendsNothing) {
  EXPECT_EQ(league.error("scout", scout_args(999)), "not a recruit in this class");
  EXPECT_TRUE(filing_coaches(league).empty());
}

// A repeat answers with the same null as a first report instead of an error, so the row count is
// what tells them apart: it stays at one in the same week and two weeks later.
TEST_F(Scouting, ScoutingAScoutedRecruitAgainSpendsNothing) {
  league.value("scout", scout_args(100));
  EXPECT_EQ(league.value("scout", scout_args(100)), nullptr);
  EXPECT_EQ(filing_coaches(league), (std::vector<std::int64_t>{1}));
  league.set_week(3);
  EXPECT_EQ(league.value("scout", scout_args(100)), nullptr) << "reports last";
  EXPECT_EQ(filing_coaches(league).size(), 1u);
}

// Weeks 0 and 5 lie just outside the range, and week 2 in the development phase shows that the
// phase counts as well as the week. Week 6 without a program still gives the week message, so that
// check comes before the one for a program.
TEST_F(Scouting, OnlyThePitchingWeeksAllowScoutingThenAProgram) {
  struct Case {
    const char* phase;
    std::int64_t week;
    bool program;
    const char* message;
  };
  for (const Case& c : {Case{"recruiting", 5, true, "recruiting weeks are over"},
                        Case{"recruiting", 0, true, "recruiting weeks are over"},
                        Case{"recruiting", 6, false, "recruiting weeks are over"},
                        Case{"development", 2, true, "recruiting weeks are over"},
                        Case{"recruiting", 2, false, "choose a program first"}}) {
    // A fresh league is needed because the fixture's already has a player program, which the last
    // case must lack.
    DeskLeague other;
    other.add_program(1);
    other.add_coach(1, 1, "head", 50, 100);
    other.add_recruit(100);
    other.set_phase(c.phase);
    other.set_week(c.week);
    if (c.program) other.set_player_program(1);
    EXPECT_EQ(other.error("scout", scout_args(100)), c.message) << c.phase << " " << c.week;
    EXPECT_EQ(other.query("SELECT COUNT(*) FROM scouting_reports"), 0);
  }
}

// With no coaches there are no free reports, which gives the same message as a used-up allowance.
TEST_F(Scouting, AStaffWithoutCoachesCannotScout) {
  DeskLeague bare;
  bare.add_program(1);
  bare.add_recruit(100);
  bare.set_player_program(1);
  EXPECT_EQ(bare.error("scout", scout_args(100)), "no scouting left this week");
}

TEST_F(Scouting, ScoutingGoesOnDuringAnOpenPitch) {
  const Json pitch = league.value("pitch_start", Json{{"recruitId", 100}, {"coachId", 1}});
  ASSERT_EQ(pitch["status"], "open");
  EXPECT_EQ(league.value("scout", scout_args(100)), nullptr);
  // Starting the same pitch again hands back the open one, so equality with the first reply shows
  // that the scouting left it unchanged.
  EXPECT_EQ(league.value("pitch_start", Json{{"recruitId", 100}, {"coachId", 1}}), pitch);
}

}  // namespace
}  // namespace app::recruiting
