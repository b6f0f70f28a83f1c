/*
 * Closes recruiting weeks on a small league and checks what the database holds afterwards. Most
 * tests call resolve_recruiting_week directly and read the results back with SQL; the fixture at
 * the end goes through the end_recruiting_week command instead, with a session that has its own
 * connection to the same file. A league starts in week 1, each close of weeks 1 to 3 moves it on
 * by one, and the close of week 4 also runs signing.
 */
#include "app/recruiting/recruiting_week.hpp"

#include <gtest/gtest.h>

#include "app/dispatch/invoke.hpp"
#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "tests/app/recruiting/signing_league.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::recruiting {
namespace {

using fixture::failure_of;
using fixture::SigningLeague;

TEST(RecruitingWeek, ClosingWeekOneStoresTheComputerPitchesAndOpensWeekTwo) {
  SigningLeague league;
  league.set_player_program(2);
  resolve_recruiting_week(league.connection());
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 2);
  const std::int64_t pitches = league.query("SELECT COUNT(*) FROM recruit_pitches");
  EXPECT_GT(pitches, 0);
  // The filtered count must equal the count of all rows, which proves that every stored pitch is
  // of week 1 and 2027 and did not bust.
  EXPECT_EQ(
      league.query(
          "SELECT COUNT(*) FROM recruit_pitches WHERE week = 1 AND year = 2027 AND busted = 0"),
      pitches);
  EXPECT_EQ(league.query("SELECT COUNT(*) FROM recruit_pitches WHERE program_id = 2"), 0)
      << "the player's program pitches by hand";
  // Three programs pitched and the player's did not, so a computer program that stayed idle would
  // show here.
  EXPECT_EQ(league.query("SELECT COUNT(DISTINCT program_id) FROM recruit_pitches"), 3);
  // Each coach pitches within his weekly allowance: 4 for a rating of 70, 3 for 40.
  EXPECT_LE(
      league.query("SELECT COUNT(*) FROM recruit_pitches WHERE coach_id % 10 = 0 GROUP BY coach_id "
                   "ORDER BY COUNT(*) DESC LIMIT 1"),
      4);
  // The query counts the pitches per coach and keeps the highest count, so one comparison bounds
  // every coach in the group. The last digit of the id picks the group: 0 for a rating of 70, 1
  // for 40.
  EXPECT_LE(
      league.query("SELECT COUNT(*) FROM recruit_pitches WHERE coach_id % 10 = 1 GROUP BY coach_id "
                   "ORDER BY COUNT(*) DESC LIMIT 1"),
      3);
}

TEST(RecruitingWeek, TheSameSaveClosesTheWeekTheSameWay) {
  // Each call builds a league of its own, so the two runs share no database. Two weeks are closed
  // because the second starts from the pitches the first has stored.
  auto pitches = [] {
    SigningLeague league;
    resolve_recruiting_week(league.connection());
    resolve_recruiting_week(league.connection());
    std::vector<std::array<std::int64_t, 5>> rows;
    // Ordering by id compares the order in which the pitches were written too, not just which
    // pitches there are.
    auto select = league.connection().prepare(
        "SELECT week, recruit_id, program_id, coach_id, gain FROM recruit_pitches ORDER BY id");
    while (select.step()) {
      rows.push_back({select.column_int(0), select.column_int(1), select.column_int(2),
                      select.column_int(3), select.column_int(4)});
    }
    return rows;
  };
  const auto first = pitches();
  // Without this check two empty lists would be equal and the test would pass with nothing
  // pitched.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, pitches());
}

TEST(RecruitingWeek, OutsideThePitchingWeeksNothingIsWritten) {
  struct Case {
    const char* phase;
    std::int64_t week;
  };
  // The first three cases have the right phase with a week outside 1 to 4; the last two have a
  // valid week in the wrong phase, so both conditions are tested alone.
  for (const Case& c : {Case{"recruiting", 5}, Case{"recruiting", 6}, Case{"recruiting", 0},
                        Case{"class_rankings", 2}, Case{"preseason", 1}}) {
    SigningLeague league(2);
    league.set_week(c.week);
    auto phase = league.connection().prepare("UPDATE game SET phase = ?1 WHERE id = 1");
    phase.bind_all(c.phase);
    phase.run();
    EXPECT_EQ(failure_of([&] { resolve_recruiting_week(league.connection()); }),
              "recruiting weeks are over")
        << c.phase << " " << c.week;
    EXPECT_EQ(league.query("SELECT COUNT(*) FROM recruit_pitches"), 0);
    // A refused close must leave the week as it was, besides writing no pitch.
    EXPECT_EQ(save::load_recruiting_week(league.connection()), c.week);
  }
}

TEST(RecruitingWeek, ClosingWeekFourRunsTheSigningWavesInTheSameCall) {
  SigningLeague league;
  for (int week = 1; week <= 4; ++week) resolve_recruiting_week(league.connection());
  // No player's program: every wave runs and signing closes.
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 6);
  EXPECT_GT(save::load_signing_wave(league.connection()), 0);
  EXPECT_GT(league.query("SELECT COUNT(*) FROM commitments WHERE year = 2027"), 0);
  // After the last wave no one in the class may keep the status 'recruit', whether or not he found
  // a program.
  EXPECT_EQ(
      league.query("SELECT COUNT(*) FROM players WHERE hs_class = 2027 AND status = 'recruit'"), 0);
}

TEST(RecruitingWeek, TheHeadCoachBonusComesFromTheYearsRecruitingBudget) {
  SigningLeague league(3);
  test::LeagueBuilder books(league.connection());
  books.add(test::league::Budget{.program_id = 1, .year = 2027, .recruiting = 1250000});
  books.add(test::league::Budget{.program_id = 2, .year = 2027, .recruiting = 350000});
  books.add(test::league::Budget{.program_id = 3, .year = 2026, .recruiting = 900000});
  // The values fit one point for each full 100,000, held at 10: 350,000 gives 3, and 1,250,000
  // gives 10 instead of 12. Program 3 has books for 2026 only, so it is missing from the map and
  // not listed with 0.
  EXPECT_EQ(load_head_coach_bonus(league.connection(), 2027),
            (std::map<std::int64_t, std::uint32_t>{{1, 10}, {2, 3}}));
}

class EndRecruitingWeekCommand : public ::testing::Test {
 protected:
  EndRecruitingWeekCommand() {
    // The session is filled under its mutex; the lock ends with the constructor, so it is not held
    // while end_week runs.
    std::lock_guard lock(context.session.mutex);
    // A second connection to the league's file, as the session holds it.
    context.session.open.emplace(
        "league", db::open_save_db(sqlite3_db_filename(league.connection().handle(), "main")));
  }
  dispatch::Reply end_week() {
    return dispatch::invoke(context, "end_recruiting_week", Json::object());
  }
  // Replaces whatever pitch the session held. Only the status is set and the rest keeps its
  // defaults, as the tests here depend on the status alone.
  void hold_pitch(engine::recruiting::PitchStatus status) {
    OpenPitch pitch;
    pitch.pitch.status = status;
    context.session.open->pitch = pitch;
  }

  // Members are destroyed in reverse order, so the context with the session's connection goes
  // first, then the league whose file it has open, and the data directory last.
  test::ScopedDataDir data;
  SigningLeague league;
  AppContext context;
};

TEST_F(EndRecruitingWeekCommand, AnOpenPitchBlocksTheWeekAndAFinishedOneIsDropped) {
  hold_pitch(engine::recruiting::PitchStatus::Open);
  dispatch::Reply blocked = end_week();
  EXPECT_FALSE(blocked.ok);
  EXPECT_EQ(blocked.error, "finish the current pitch first");
  EXPECT_TRUE(context.session.open->pitch.has_value());
  // Read through the league's own connection, not the session's, so it shows what is really stored
  // in the file.
  EXPECT_EQ(save::load_recruiting_week(league.connection()), 1);

  // Takes the place of the open pitch in the same session, so the status is the only thing that
  // changed between the refused call and the accepted one.
  hold_pitch(engine::recruiting::PitchStatus::Banked);
  dispatch::Reply closed = end_week();
  ASSERT_TRUE(closed.ok) << closed.error;
  EXPECT_EQ(closed.value["recruiting_week"], 2);
  EXPECT_FALSE(context.session.open->pitch.has_value());
}

}  // namespace
}  // namespace app::recruiting
