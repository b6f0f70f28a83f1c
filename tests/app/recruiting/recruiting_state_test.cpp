// The recruiting desk's status panel through the recruiting_state command.
#include <gtest/gtest.h>

#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;
using fixture::kYear;

// Builds one expected entry of "coaches". The name is fixed, so it fits only coaches added without
// a last name of their own.
Json coach(std::int64_t id, const char* role, std::int64_t recruiting, std::uint32_t used,
           std::uint32_t max) {
  return Json{{"coach_id", id},           {"name", "Ann Ash"}, {"role", role},
              {"recruiting", recruiting}, {"used", used},      {"max", max}};
}

// Program 1 with a head coach (id 10) between two assistants of the same ratings, books with
// 250,000 for recruiting (2 more pitches, 1 more report, 50 more coverage), three returning
// players, one signed recruit and one rostered player of the class without stars.
void staff(DeskLeague& league) {
  league.add_program(1);
  league.add_coach(9, 1, "assistant", 60, 40);
  // The head coach's id lies between those of the assistants, so a list sorted by id alone would
  // differ from one with the head first.
  league.add_coach(10, 1, "head", 60, 40);
  league.add_coach(11, 1, "assistant", 60, 40);
  league.add_budget(1, 250'000);
  league.fill_roster(1, 3);
  league.add_recruit(200, "SS", 3);
  league.sign(200, 1);
  league.set_national_rank(200, 1);
  // Tells a signing from mere membership of the class: this player is in class 2027 and rostered,
  // but "signed" is still expected to be 1.
  league.add_player(1, "rostered", "SS", kYear);
  league.set_player_program(1);
}

TEST(RecruitingState, PreseasonShowsFullAllowancesAndTheRosterOnly) {
  DeskLeague league;
  staff(league);
  league.set_phase("preseason");
  league.set_week(0);
  // The head has 6 pitches against the assistants' 4 at the same rating, since the 2 bought by the
  // budget go to him alone. Coverage is 3 x 40 + 50 = 170. Of the 34 roster places 4 are taken,
  // which leaves 30. Reports have a maximum of 0 because no pitching week is running.
  const Json expected = {
      {"week", 0},
      {"wave", 0},
      {"coaches", Json::array({coach(10, "head", 60, 0, 6), coach(9, "assistant", 60, 0, 4),
                               coach(11, "assistant", 60, 0, 4)})},
      {"scouts_used", 0},
      {"scouts_max", 0},
      {"coverage", 170},
      {"open_slots", 30},
      {"recommended_signings", Json::array()},
      {"signed", 1},
      {"on_board", 0},
      {"class", nullptr},
      {"staff_finished", false}};
  EXPECT_EQ(league.value("recruiting_state"), expected);
}

TEST(RecruitingState, APitchingWeekCountsOnlyThatWeeksPitchesAndReports) {
  DeskLeague league;
  staff(league);
  league.add_recruit(300);
  // Only this pitch is of week 2; the next one is of week 1, so the head's used count must be 1
  // and not 2.
  league.add_pitch(300, 1, 10, 5, 2);
  league.add_pitch(200, 1, 10, 5, 1);
  // The report is written by coach 9, yet his used count stays 0 below: pitches are counted per
  // coach, reports for the staff as a whole.
  league.connection().exec(
      "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES "
      "(300, 1, 9, 2027, 2)");
  league.set_week(2);
  const Json state = league.value("recruiting_state");
  EXPECT_EQ(state["coaches"][0], coach(10, "head", 60, 1, 6));
  EXPECT_EQ(state["coaches"][1], coach(9, "assistant", 60, 0, 4));
  EXPECT_EQ(state["scouts_used"], 1);
  // 3 coaches x 2 reports + 1 = 7.
  EXPECT_EQ(state["scouts_max"], 7) << "2 reports each and 1 from the money";
  EXPECT_EQ(state["recommended_signings"], Json::array());
  EXPECT_EQ(state["class"], nullptr);
}

TEST(RecruitingState, AfterSigningTheClassShowsWithoutAdvice) {
  DeskLeague league;
  staff(league);
  league.set_week(6);
  league.set_signing_wave(3);
  const Json state = league.value("recruiting_state");
  // The one signing is ranked first nationally, which is worth 100 points, and no other program
  // exists to compete for the rank.
  EXPECT_EQ(state["class"], (Json{{"rank", 1}, {"points", 100}}));
  EXPECT_EQ(state["recommended_signings"], Json::array());
  // Recruit 200 is the only starred recruit and has signed, so nobody is left on the board.
  EXPECT_EQ(state["on_board"], 0);
  EXPECT_EQ(state["wave"], 3);
}

TEST(RecruitingState, ARosterAtOrOverItsLimitHasNoOpenSlot) {
  // With a limit of 2, three returning players would give -1; the answer has to stop at 0.
  for (int returning : {2, 3}) {
    DeskLeague league;
    league.add_program(1, 50, 2);
    league.add_coach(10, 1, "head");
    league.fill_roster(1, returning);
    league.set_player_program(1);
    EXPECT_EQ(league.value("recruiting_state")["open_slots"], 0) << returning;
  }
}

TEST(RecruitingState, NeedsAProgramButNoPhase) {
  DeskLeague league;
  league.add_program(1);
  EXPECT_EQ(league.error("recruiting_state"), "choose a program first");
  league.set_player_program(1);
  league.set_phase("regular_season");
  league.set_week(0);
  // A program without coaches answers an empty list and no error, even outside the recruiting
  // phase.
  EXPECT_EQ(league.value("recruiting_state")["coaches"], Json::array());
}

// A failing allowance read must not pass for a coach without pitches.
TEST(RecruitingState, AFailingPitchCountOrBudgetReadIsAnswered) {
  for (const char* table : {"budgets", "recruit_pitches"}) {
    DeskLeague league;
    staff(league);
    // Renaming the table makes the next read of it fail. It comes after staff(), which still has
    // to write the budget.
    league.connection().exec(std::string("ALTER TABLE ") + table + " RENAME TO gone");
    const std::string failure = league.error("recruiting_state");
    // rfind with start 0 can only match at the very beginning, so this is a prefix check that
    // leaves the rest of the message open.
    EXPECT_EQ(failure.rfind("database error: ", 0), 0u) << table << ": " << failure;
  }
}

// Equal class points rank by school bytewise, a prefix first; programs without signings
// follow every program with points.
TEST(RecruitingState, ClassRankOrdersPointsThenSchool) {
  struct Case {
    std::int64_t program;
    std::uint64_t rank;
    std::int32_t points;
  };
  // Zed's signing of national rank 1 gives 100 points. Alph and Alpha each sign a recruit of rank
  // 5 for 99, and the shorter name goes first. Aaa would lead by name but has no signing, so it
  // comes last with 0.
  for (const Case& c : {Case{4, 1, 100}, Case{2, 2, 99}, Case{1, 3, 99}, Case{3, 4, 0}}) {
    DeskLeague league;
    const char* schools[] = {"Alpha", "Alph", "Aaa", "Zed"};
    for (std::int64_t id = 1; id <= 4; ++id) {
      league.add_program(id);
      league.set_school(id, schools[id - 1]);
    }
    for (std::int64_t id : {201, 202, 203}) league.add_recruit(id);
    league.sign(201, 1);
    league.sign(202, 2);
    league.sign(203, 4);
    league.set_national_rank(201, 5);
    // Two recruits share rank 5 on purpose: it is what makes the points of programs 1 and 2 equal.
    league.set_national_rank(202, 5);
    league.set_national_rank(203, 1);
    league.set_week(6);
    league.set_player_program(c.program);
    EXPECT_EQ(league.value("recruiting_state")["class"],
              (Json{{"rank", c.rank}, {"points", c.points}}))
        << c.program;
  }
}

// Program 1 (prestige 95, star floor 4 in waves 1 and 2) and two rivals; a 3-star and a
// 4-star shortstop whose lines put `ahead` rivals in front of program 1, every replayed wave
// letting its leaders pass, so program 1 leads both after `wave` waves.
TEST(RecruitingState, RecommendsTheComputersChoiceForTheWaveAboutToRun) {
  struct Case {
    std::int64_t wave;
    int ahead;
    std::int64_t roster_limit;
    std::vector<std::int64_t> recommended;
  };
  // The stored wave is the last one run, so wave 0 asks about wave 1. There and in wave 2 the
  // floor admits only the 4-star 301; in wave 3 the 3-star 300 joins him, unless a roster limit of
  // 1 leaves room for one. In the last case a rival still leads and no wave has passed him over,
  // so nobody is recommended.
  for (const Case& c : {Case{0, 0, 34, {301}}, Case{1, 1, 34, {301}}, Case{2, 2, 34, {301, 300}},
                        Case{2, 2, 1, {301}}, Case{0, 1, 34, {}}}) {
    DeskLeague league;
    league.add_program(1, 95, c.roster_limit);
    league.add_program(2);
    league.add_program(3);
    league.add_coach(20, 2, "head");
    league.add_coach(30, 3, "head");
    league.add_recruit(300, "SS", 3);
    league.add_recruit(301, "SS", 4);
    for (int rival = 0; rival < c.ahead; ++rival) {
      for (std::int64_t recruit : {300, 301}) {
        // Rival 0 is program 2 with coach 20 and a gain of 400, rival 1 is program 3 with coach 30
        // and 300. Both recruits get the same lines, so only their stars set them apart.
        league.add_pitch(recruit, 2 + rival, 20 + 10 * rival, 400 - 100 * rival);
      }
    }
    league.set_player_program(1);
    league.set_week(5);
    league.set_signing_wave(c.wave);
    const Json state = league.value("recruiting_state");
    EXPECT_EQ(state["recommended_signings"], Json(c.recommended))
        << "wave " << c.wave << ", limit " << c.roster_limit << ", ahead " << c.ahead;
    EXPECT_EQ(state["on_board"], 2);
    // Nobody has signed, so the three programs are level at 0 points and "School 1" comes first by
    // name.
    EXPECT_EQ(state["class"], (Json{{"rank", 1}, {"points", 0}}));
  }
}

}  // namespace
}  // namespace app::recruiting
