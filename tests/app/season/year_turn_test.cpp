// A whole year of a small league through the commands: every transition of advance, from the
// first preseason to the next one.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/season/played_year.hpp"

namespace app::season {
namespace {

using YearTurn = test::PlayedYear;

// Walks one save through all phases of 2027. After each change of phase it checks that the rows
// due by then exist, so a step that runs too late or is skipped fails near its cause.
TEST_F(YearTurn, EachPhaseOpensWithItsStepsDone) {
  next_phase();  // regular season
  next_phase();  // postseason
  // A plain advance is refused while games are open, and the refusal must leave the save usable:
  // the next_phase() after it still reaches the wrap-up.
  EXPECT_EQ(error_of("advance"), "the postseason isn't over");
  next_phase();
  EXPECT_EQ(phase(), "postseason_wrap|2027\n");
  // The league has eight programs, hence eight season rows and eight evaluations, with a single
  // champion among them.
  EXPECT_EQ(count("SELECT COUNT(*) FROM seasons WHERE year = 2027"), 8);
  EXPECT_EQ(count("SELECT COUNT(*) FROM seasons WHERE finish = 'champion'"), 1);
  EXPECT_GT(count("SELECT COUNT(*) FROM player_seasons WHERE year = 2027"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM awards WHERE year = 2027"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM league_years WHERE year = 2027"), 1);
  EXPECT_GT(count("SELECT COUNT(*) FROM rivalry_heat"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM evaluations WHERE year = 2027"), 8);
  EXPECT_GT(count("SELECT COUNT(*) FROM coach_awards WHERE year = 2027"), 0);

  // Counted before the step so that only the growth is checked, whatever books the save already
  // had.
  const std::int64_t books = count("SELECT COUNT(*) FROM budgets");
  next_phase();  // program investment
  EXPECT_EQ(count("SELECT COUNT(*) FROM budgets"), books + 8) << "every program's new books";
  next_phase();  // roster attrition
  // Players of the class of 2023 or earlier are counted while still rostered. Without a number
  // above 0 here, the 0 expected after attrition would prove nothing.
  const std::int64_t seniors =
      count("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class <= 2023");
  EXPECT_GT(seniors, 0);
  next_phase();  // recruiting
  EXPECT_EQ(phase(), "recruiting|2027\n");
  EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class <= 2023"),
            0);
  EXPECT_EQ(count("SELECT recruiting_week FROM game"), 1);
  // Recruiting also holds advance back until its signing is finished.
  EXPECT_EQ(error_of("advance"), "finish signing first");
  next_phase();  // class rankings
  next_phase();  // development
  EXPECT_EQ(phase(), "development|2027\n");
  // One sum checks that both counters are back at 0.
  EXPECT_EQ(count("SELECT recruiting_week + signing_wave FROM game"), 0);
  // The strict comparison leaves out the class of 2027: those who have just joined get no
  // development row.
  EXPECT_EQ(count("SELECT COUNT(*) FROM development WHERE year = 2027"),
            count("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND hs_class < 2027"));
  // Growth factors are kept for the player's own program only. The count above 0 that follows
  // rules out an empty table passing this check.
  EXPECT_EQ(count("SELECT COUNT(*) FROM growth_factors g JOIN players p ON p.id = g.player_id "
                  "WHERE p.program_id <> " +
                  std::to_string(player)),
            0);
  EXPECT_GT(count("SELECT COUNT(*) FROM growth_factors"), 0);

  next_phase();  // the next year
  EXPECT_EQ(phase(), "preseason|2028\n");
  // After the turn of the year, batting lines remain only for games in which the player's program
  // took part, at home or away.
  EXPECT_EQ(count("SELECT COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE "
                  "g.home_id <> " +
                  std::to_string(player) + " AND g.away_id <> " + std::to_string(player)),
            0);
  EXPECT_GT(count("SELECT COUNT(*) FROM batting_lines"), 0);
  EXPECT_GT(count("SELECT COUNT(*) FROM games WHERE year = 2028 AND stage = 'regular'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM preseason_rankings WHERE year = 2028"), 8);

  // The same seed and choices give the same save: pinned, so no change to a step goes unseen.
  std::string tables;
  // Each query has an explicit order, so the text depends on the stored values and not on the
  // order in which the database returns rows.
  for (const char* sql : {
           "SELECT * FROM seasons ORDER BY program_id, year",
           "SELECT * FROM programs ORDER BY id",
           "SELECT * FROM player_seasons ORDER BY player_id, year, program_id",
           "SELECT * FROM awards ORDER BY year, kind, conference_id, team, slot, player_id",
           "SELECT * FROM development ORDER BY player_id, year",
           "SELECT * FROM players ORDER BY id",
           "SELECT * FROM games ORDER BY id",
           "SELECT * FROM rivalry_heat ORDER BY program_a, program_b",
           "SELECT * FROM rushmore_faces ORDER BY scope, scope_id, player_id",
           "SELECT * FROM budgets ORDER BY program_id, year",
           "SELECT * FROM boosters ORDER BY id",
           "SELECT * FROM coaches ORDER BY id",
           "SELECT * FROM evaluations ORDER BY coach_id, year",
           "SELECT * FROM coach_awards ORDER BY 1, 2, 3, 4, 5",
           "SELECT * FROM job_offers ORDER BY 1, 2, 3",
       })
    tables += test::table_text(connection(), sql);
  // One changed value in the tables above gives another hash, but the hash doesn't say which table
  // it was. A deliberate change to a step needs a new number here. Tables that aren't in the list,
  // such as batting_lines, aren't covered.
  EXPECT_EQ(test::fnv1a(tables), 9406635718204401903u);
}

// A new year whose schedule or rankings failed after its commit gets them before its season.
TEST_F(YearTurn, LeavingThePreseasonMakesUpAMissingScheduleAndRanking) {
  // Puts the save in the state of a new year without schedule and rankings. The advance must make
  // both before the season opens, as rankings are written only in the preseason.
  connection().exec("DELETE FROM games; DELETE FROM preseason_rankings");
  ok("advance");
  EXPECT_EQ(phase(), "regular_season|2027\n");
  EXPECT_GT(count("SELECT COUNT(*) FROM games WHERE year = 2027 AND stage = 'regular'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM preseason_rankings WHERE year = 2027"), 8);
}

}  // namespace
}  // namespace app::season
