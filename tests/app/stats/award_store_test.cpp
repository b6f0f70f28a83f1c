/*
 * Checks the season awards step and the candidate loader on small leagues with known values.
 * ClosedYear chains hitter and pitcher calls to fill a season, runs the step in a transaction and
 * reads the award tables back as text in writing order, so one string comparison covers content
 * and order. The loader test calls load_award_candidates directly, and the damage test compares
 * error texts.
 */
#include "app/stats/award_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/stats/season_awards_step.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

// A closed 2027: hitters valued by plate appearances (a walk every fourth), pitchers by outs.
struct ClosedYear {
  StatsLeague s;

  ClosedYear& hitter(league::Id id, league::Id program, const std::string& position,
                     std::int64_t pa, std::int64_t hs_class = 2020) {
    s.player(id, program, position, hs_class);
    // Walks grow with plate appearances under integer division, so 600 gives 150 and 500 gives
    // 125; the hitter with more appearances ranks higher.
    s.builder.add(league::PlayerSeason{id, kStatsYear, program, {{"pa", pa}, {"bb", pa / 4}}});
    return *this;
  }
  ClosedYear& pitcher(league::Id id, league::Id program, const std::string& position,
                      std::int64_t outs, std::int64_t starts) {
    s.player(id, program, position);
    // Runs are a ninth of the outs, so 400 outs give 44 runs and 90 give 10. The rate is about the
    // same for both, which leaves the number of outs to rank pitchers.
    s.builder.add(
        league::PlayerSeason{id,
                             kStatsYear,
                             program,
                             {{"p_g", 10}, {"p_gs", starts}, {"p_outs", outs}, {"p_r", outs / 9}}});
    return *this;
  }

  // When the step throws, commit is not reached and the exception goes on to the caller, which the
  // damage test relies on.
  void step() {
    db::Transaction transaction(s.db);
    season_awards_step(transaction, kStatsYear);
    transaction.commit();
  }

  std::string rows(const char* sql) {
    auto query = s.db.prepare(sql);
    std::string text;
    while (query.step()) {
      // A space follows each value, the last one too, so expected lines end in a space before the
      // newline; NULL prints as a dash.
      for (int c = 0; c < sqlite3_column_count(query.handle()); ++c)
        text += (query.is_null(c) ? std::string("-") : query.column_text(c)) + " ";
      text += "\n";
    }
    return text;
  }
  std::string awards() {
    return rows(
        "SELECT kind, conference_id, team, slot, player_id, program_id FROM awards ORDER BY rowid");
  }
  std::string finalists() {
    return rows("SELECT kind, conference_id, rank, player_id FROM award_finalists ORDER BY rowid");
  }
};

TEST(SeasonAwardsStep, RowsFollowPickOrderAndFinalistsTheirScopes) {
  ClosedYear y;
  // Programs 10 and 11 are in conference 1, 20 and 21 in conference 2. Player 5 has high school
  // class 2026, which makes him the one freshman of 2027.
  y.hitter(1, 20, "SS", 600).hitter(2, 10, "CF", 500).hitter(5, 11, "C", 300, 2026);
  y.pitcher(3, 10, "SP", 400, 10).pitcher(4, 21, "RP", 90, 0);
  y.step();
  // National rows come first, then each conference's, then the silver sluggers in the same scope
  // order. A center fielder fills the OF slot, a reliever wins pitcher of the year where he is the
  // sole pitcher, and a conference without a freshman gets no freshman row.
  EXPECT_EQ(y.awards(),
            "player_of_year - 1 - 1 20 \n"
            "pitcher_of_year - 1 - 3 10 \n"
            "freshman_of_year - 1 - 5 11 \n"
            "all_american - 1 C 5 11 \n"
            "all_american - 1 SS 1 20 \n"
            "all_american - 1 OF 2 10 \n"
            "all_american - 1 SP 3 10 \n"
            "all_american - 1 RP 4 21 \n"
            "player_of_year 1 1 - 2 10 \n"
            "pitcher_of_year 1 1 - 3 10 \n"
            "freshman_of_year 1 1 - 5 11 \n"
            "all_conference 1 1 C 5 11 \n"
            "all_conference 1 1 OF 2 10 \n"
            "all_conference 1 1 SP 3 10 \n"
            "player_of_year 2 1 - 1 20 \n"
            "pitcher_of_year 2 1 - 4 21 \n"
            "all_conference 2 1 SS 1 20 \n"
            "all_conference 2 1 RP 4 21 \n"
            "silver_slugger - 1 C 5 11 \n"
            "silver_slugger - 1 SS 1 20 \n"
            "silver_slugger - 1 OF 2 10 \n"
            "silver_slugger 1 1 C 5 11 \n"
            "silver_slugger 1 1 OF 2 10 \n"
            "silver_slugger 2 1 SS 1 20 \n");
  EXPECT_EQ(y.finalists(),
            "player_of_year - 1 1 \n"
            "player_of_year - 2 2 \n"
            "player_of_year - 3 5 \n"
            "pitcher_of_year - 1 3 \n"
            "pitcher_of_year - 2 4 \n"
            "freshman_of_year - 1 5 \n"
            "player_of_year 1 1 2 \n"
            "player_of_year 1 2 5 \n"
            "pitcher_of_year 1 1 3 \n"
            "freshman_of_year 1 1 5 \n"
            "player_of_year 2 1 1 \n"
            "pitcher_of_year 2 1 4 \n");

  // Running the step again leaves one set of each.
  const std::string awards = y.awards();
  const std::string finalists = y.finalists();
  y.step();
  EXPECT_EQ(y.awards(), awards);
  EXPECT_EQ(y.finalists(), finalists);
}

TEST(SeasonAwardsStep, FinalistsAreCappedAtFiveNationallyAndThreePerConference) {
  ClosedYear y;
  // Appearances run from 110 to 180 and ids alternate between the conferences, four hitters in
  // each, so both caps cut someone off: five of eight nationally, three of four per conference.
  for (league::Id id = 1; id <= 8; ++id) y.hitter(id, id % 2 ? 10 : 20, "1B", 100 + 10 * id);
  y.step();
  EXPECT_EQ(y.s.db.query_int("SELECT COUNT(*) FROM award_finalists WHERE conference_id IS NULL"),
            5);
  EXPECT_EQ(y.s.db.query_int("SELECT COUNT(*) FROM award_finalists WHERE conference_id = 1"), 3);
  EXPECT_EQ(y.s.db.query_int("SELECT MAX(rank) FROM award_finalists WHERE conference_id = 2"), 3);
  EXPECT_EQ(y.s.db.query_int("SELECT player_id FROM award_finalists WHERE rank = 1 AND "
                             "conference_id IS NULL"),
            8);
}

TEST(SeasonAwardsStep, AYearWithoutSeasonsClearsItsAwards) {
  ClosedYear y;
  y.s.builder.add(league::Award{.year = kStatsYear, .player_id = 1, .program_id = 10});
  // The row of the year before must survive, which shows that the delete is limited to the year
  // being closed.
  y.s.builder.add(league::Award{.year = kStatsYear - 1, .player_id = 1, .program_id = 10});
  y.step();
  EXPECT_EQ(y.s.db.query_int("SELECT COUNT(*) FROM awards WHERE year = 2027"), 0);
  EXPECT_EQ(y.s.db.query_int("SELECT COUNT(*) FROM awards"), 1);
}

TEST(AwardCandidates, OnePerProgramSeasonWithThatProgramsFieldingOnly) {
  ClosedYear y;
  y.hitter(1, 10, "SS", 300);
  // A second season at another program must yield a second candidate instead of being merged into
  // the first.
  y.s.builder.add(league::PlayerSeason{1, kStatsYear, 21, {{"pa", 120}}});
  y.s.builder.add(
      {league::PlayerFielding{
           .player_id = 1, .program_id = 10, .position = "2B", .g = 30, .outs = 600, .fld = 2000},
       league::PlayerFielding{
           .player_id = 1, .program_id = 10, .position = "SS", .g = 30, .outs = 500},
       league::PlayerFielding{
           .player_id = 1, .program_id = 21, .position = "LF", .g = 12, .outs = 300, .fld = -500}});
  const auto candidates = load_award_candidates(y.s.db, kStatsYear);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].program_id, 10);
  EXPECT_EQ(candidates[0].conference_id, 1);
  EXPECT_EQ(candidates[0].fielding.size(), 2u);
  // He is listed at SS but has 600 outs at 2B against 500 at SS, so the position with more outs
  // wins.
  EXPECT_EQ(candidates[0].award_position, engine::Position::SecondBase);
  EXPECT_EQ(candidates[1].program_id, 21);
  EXPECT_EQ(candidates[1].conference_id, 2);
  ASSERT_EQ(candidates[1].fielding.size(), 1u);
  // Fielding runs are stored in thousandths: -500 reads as -0.5.
  EXPECT_EQ(candidates[1].fielding[0].fld, -0.5);
  EXPECT_EQ(candidates[1].award_position, engine::Position::LeftField);
  EXPECT_FALSE(candidates[0].freshman);
}

TEST(AwardCandidates, DamagedRowsAreErrors) {
  // Only an AppError is turned into text; another exception type escapes the lambda and fails the
  // test.
  auto error_of = [](ClosedYear& y) -> std::string {
    try {
      y.step();
    } catch (const AppError& error) {
      return error.message();
    }
    return "no error";
  };
  ClosedYear bad_position;
  bad_position.hitter(1, 10, "SS", 300);
  bad_position.s.db.exec("UPDATE players SET position = 'Q'");
  EXPECT_EQ(error_of(bad_position), "save file is damaged: unknown position: Q");

  ClosedYear negative;
  negative.hitter(1, 10, "SS", 300);
  negative.s.builder.add(league::Award{.year = kStatsYear, .player_id = 1, .program_id = 10});
  negative.s.db.exec("UPDATE player_seasons SET p_outs = -3");
  EXPECT_TRUE(error_of(negative).ends_with(" (p_outs) is not a count (0-4294967295)"))
      << error_of(negative);
  // The failure came before anything was deleted.
  EXPECT_EQ(negative.s.db.query_int("SELECT COUNT(*) FROM awards"), 1);
}

}  // namespace
}  // namespace app::stats
