/*
 * Checks which achievements a save meets, by running small SQL scripts on a fixture save and
 * comparing the ids that met_achievements reports with the expected set. The helpers at the top
 * turn a few arguments into rows, and cases() joins their text into a table used by two of the
 * tests. One test runs the table, one repeats class-rank cases with the ranks stored beforehand,
 * and one counts the ids in the table. Each script runs in a transaction that is not kept, so
 * cases don't see each other's rows.
 */
#include "app/achievements/achievement_conditions.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/achievements/class_ranks_store.hpp"
#include "tests/app/achievements/achievement_rows.hpp"

namespace app {
namespace {

using test::bracket_sql;
using test::evaluations_sql;
using test::game_sql;
using test::season_sql;
using test::signing_sql;
using test::wins_sql;
namespace league = test::league;

// One entry of the table: the rows to add to the bare save and the achievements expected from
// them.
struct ConditionCase {
  const char* name;
  std::string sql;  // run on the fixture save
  // The complete set: an id that is met but not listed fails the case too.
  std::set<std::string> met;
};

// The project is ready the year after it starts. A `done` of 0 gives an unfinished project, which
// the level 5 case uses to show that starting one is not enough.
std::string project_sql(int program, int started_year, int to_level, int done,
                        bool renovation = false) {
  return league::sql(league::Project{.program_id = program,
                                     .to_level = to_level,
                                     .started_year = started_year,
                                     .ready_year = started_year + 1,
                                     .done = done != 0,
                                     .renovation = renovation});
}

// The cases pass "NULL" as the conference for a national award and "1" for that of conference 1.
std::string award_sql(const std::string& kind, const std::string& conference, int team, int program,
                      int year) {
  return league::sql(league::Award{.year = year,
                                   .kind = kind,
                                   .conference_id = league::nullable(conference),
                                   .team = team,
                                   .program_id = program});
}

// Year and program are fixed, since only the status differs between the cases.
std::string job_offer_sql(const std::string& status) {
  return league::sql(league::JobOffer{.year = 2029, .program_id = 3, .status = status});
}

// Program 1 both plays in the final and wins it, so one row meets field, super, omaha and champion
// together.
std::string title_sql(int id, int year) { return bracket_sql(id, "final", year, 1, "1"); }

// A conference-tournament bracket of conference 1 (pod 1 or 2, or 0 for the pods' final).
std::string conference_bracket_sql(int id, int pod, std::vector<league::Id> field,
                                   const std::string& champion) {
  // The number keeps the brackets apart: 11 and 12 for the pods, 10 for their final.
  return league::sql(league::Bracket{.id = id,
                                     .year = test::kYear,
                                     .stage = "conference",
                                     .number = 10 + pod,
                                     .champion_id = league::nullable(champion),
                                     .field = std::move(field)});
}

// Programs 2..(n+1) each sign one recruit ranked 1..n; program 1 signs the one ranked n + 1.
std::string class_ranked_sql(int n) {
  // With n = 9, programs 2 to 10 take ranks 1 to 9 and program 1 takes rank 10, the tenth class;
  // with n = 10 it takes 11 and falls outside the top ten. Player ids run from 101 upwards, with
  // 200 for program 1's recruit, and the reranking case below relies on both.
  std::string sql;
  for (int i = 1; i <= n; ++i) sql += signing_sql(100 + i, i + 1, 2030, "3", std::to_string(i));
  return sql + signing_sql(200, 1, 2030, "3", std::to_string(n + 1));
}

// Program 1 is the player's and 2030 the current season. A year counts when it is current or has
// an evaluation: the 2029 win meets nothing alone, but first_win once evaluations_sql adds that
// year. Its arguments run coach, program, first year and number of seasons, then grade, job
// security and outcome, so (1, 1, 2021, 9) is nine seasons, 2021 to 2029. season_sql takes
// program, year, conference place and the prestige at the season's start and end.
std::vector<ConditionCase> cases() {
  // Limits are tested from both sides: 49 and 50 wins, grades 14.9 and 15, security 34 and 35,
  // classes ten and eleven, 9 and 10 seasons, 19 and 20 at one program. Prestige is measured
  // across seasons: 40 at the start of 2029 to 60 at the end of 2030 is a rise of 20, and 59 gives
  // 19. Gains at two programs stay apart, so 10 and 10 meet nothing. Titles in 2028 and 2030 miss
  // repeat, and a third in 2026 meets dynasty, still without repeat.
  return {
      {"an empty save meets nothing", "", {}},
      // Wins.
      {"a home win", game_sql(2030, 1, 2, "5", "3"), {"first_win"}},
      {"an away win", game_sql(2030, 2, 1, "2", "4"), {"first_win"}},
      {"a tie counts for the away team", game_sql(2030, 2, 1, "3", "3"), {"first_win"}},
      {"a loss", game_sql(2030, 1, 2, "2", "6"), {}},
      {"an unplayed game", game_sql(2030, 2, 1, "NULL", "NULL"), {}},
      {"a win in a year not coached", game_sql(2029, 1, 2, "5", "3"), {}},
      {"a win in an evaluated year",
       evaluations_sql(1, 1, 2029, 1) + game_sql(2029, 1, 2, "5", "3"),
       {"first_win"}},
      {"another program's win", game_sql(2030, 2, 3, "5", "3"), {}},
      {"no program chosen",
       "UPDATE game SET user_program_id = NULL;" + game_sql(2030, 1, 2, "5", "3"),
       {}},
      {"a managed win", game_sql(2030, 1, 2, "5", "3", 1), {"first_win", "game_day_win"}},
      {"a managed loss", game_sql(2030, 1, 2, "1", "3", 1), {}},
      {"49 wins in a season", wins_sql(1, 2030, 49), {"first_win"}},
      {"50 wins in a season", wins_sql(1, 2030, 50), {"first_win", "fifty_wins"}},
      {"50 wins over two seasons",
       evaluations_sql(1, 1, 2029, 1) + wins_sql(1, 2029, 25) + wins_sql(1, 2030, 25),
       {"first_win"}},
      // Titles and the national tournament.
      {"first in the conference", season_sql(1, 2030, 1, 50, 50), {"conference_title"}},
      {"second in the conference", season_sql(1, 2030, 2, 50, 50), {}},
      {"conference tournament won",
       bracket_sql(1, "conference", 2030, 1, "1"),
       {"tournament_title"}},
      {"conference tournament lost", bracket_sql(1, "conference", 2030, 1, "2"), {}},
      {"a pod won and the pods' final lost",
       conference_bracket_sql(1, 1, {1, 4}, "1") + conference_bracket_sql(2, 2, {2, 5}, "2") +
           conference_bracket_sql(3, 0, {1, 2}, "2"),
       {}},
      {"a pod won, the other pod's final undecided",
       conference_bracket_sql(1, 1, {1, 4}, "1") + conference_bracket_sql(2, 2, {2, 5}, "NULL"),
       {}},
      {"the pods' final won",
       conference_bracket_sql(1, 1, {1, 4}, "1") + conference_bracket_sql(2, 2, {2, 5}, "2") +
           conference_bracket_sql(3, 0, {1, 2}, "1"),
       {"tournament_title"}},
      {"in a regional", bracket_sql(1, "regional", 2030, 1, "NULL"), {"field"}},
      {"in a super regional", bracket_sql(1, "super", 2030, 1, "NULL"), {"field", "super"}},
      {"in the series", bracket_sql(1, "cws", 2030, 1, "NULL"), {"field", "super", "omaha"}},
      {"another program in the series", bracket_sql(1, "cws", 2030, 2, "NULL"), {}},
      {"lost the final", bracket_sql(1, "final", 2030, 1, "2"), {"field", "super", "omaha"}},
      {"won the final", title_sql(1, 2030), {"field", "super", "omaha", "champion"}},
      {"titles two years apart",
       evaluations_sql(1, 1, 2028, 1) + title_sql(1, 2028) + title_sql(2, 2030),
       {"field", "super", "omaha", "champion"}},
      {"titles in consecutive years",
       evaluations_sql(1, 1, 2029, 1) + title_sql(1, 2029) + title_sql(2, 2030),
       {"field", "super", "omaha", "champion", "repeat"}},
      {"three titles",
       evaluations_sql(1, 1, 2026, 1) + evaluations_sql(1, 1, 2028, 1) + title_sql(1, 2026) +
           title_sql(2, 2028) + title_sql(3, 2030),
       {"field", "super", "omaha", "champion", "dynasty"}},
      {"title at a program hired under 50",
       "UPDATE coaches SET hire_prestige = 49 WHERE id = 1;" + title_sql(1, 2030),
       {"field", "super", "omaha", "champion", "cinderella"}},
      {"title at a program hired at 50",
       "UPDATE coaches SET hire_prestige = 50 WHERE id = 1;" + title_sql(1, 2030),
       {"field", "super", "omaha", "champion"}},
      {"takeover prestige comes from the first evaluated season",
       evaluations_sql(1, 1, 2029, 1) + season_sql(1, 2029, 3, 49, 49) + title_sql(1, 2030),
       {"field", "super", "omaha", "champion", "cinderella"}},
      {"a first evaluated season at 50 outweighs the hire",
       "UPDATE coaches SET hire_prestige = 10 WHERE id = 1;" + evaluations_sql(1, 1, 2029, 1) +
           season_sql(1, 2029, 3, 50, 50) + title_sql(1, 2030),
       {"field", "super", "omaha", "champion"}},
      // Prestige.
      {"prestige raised 20",
       evaluations_sql(1, 1, 2029, 1) + season_sql(1, 2029, 3, 40, 45) +
           season_sql(1, 2030, 3, 45, 60),
       {"builder"}},
      {"prestige raised 19",
       evaluations_sql(1, 1, 2029, 1) + season_sql(1, 2029, 3, 40, 45) +
           season_sql(1, 2030, 3, 45, 59),
       {}},
      {"prestige raised 20 at a program not coached", season_sql(2, 2030, 3, 40, 60), {}},
      {"prestige gains at two programs don't add up",
       evaluations_sql(1, 2, 2029, 1) + season_sql(2, 2029, 3, 40, 50) +
           season_sql(1, 2030, 3, 50, 60),
       {}},
      // Recruiting and facilities.
      {"a five-star signing", signing_sql(100, 1, 2030, "5", "NULL"), {"five_star"}},
      {"a four-star signing", signing_sql(100, 1, 2030, "4", "NULL"), {}},
      {"a five-star signing in a year not coached", signing_sql(100, 1, 2029, "5", "NULL"), {}},
      {"the top class", signing_sql(100, 1, 2030, "3", "1"), {"top10_class", "top_class"}},
      {"the second class", class_ranked_sql(1), {"top10_class"}},
      {"the tenth class", class_ranked_sql(9), {"top10_class"}},
      {"the eleventh class", class_ranked_sql(10), {}},
      {"a facility built to level 5", project_sql(1, 2030, 5, 1), {"facility_max"}},
      {"a level 5 project not finished", project_sql(1, 2030, 5, 0), {}},
      {"a facility built to level 4", project_sql(1, 2030, 4, 1), {}},
      {"a level 5 project started before", project_sql(1, 2029, 5, 1), {}},
      {"a level 5 facility renovated", project_sql(1, 2030, 5, 1, true), {}},
      // Awards.
      {"the national player of the year", award_sql("player_of_year", "NULL", 1, 1, 2030), {"poy"}},
      {"a conference player of the year", award_sql("player_of_year", "1", 1, 1, 2030), {}},
      {"another program's player of the year", award_sql("player_of_year", "NULL", 1, 2, 2030), {}},
      {"a first-team national selection",
       award_sql("all_american", "NULL", 1, 1, 2030),
       {"all_american"}},
      {"a second-team national selection", award_sql("all_american", "NULL", 2, 1, 2030), {}},
      // The career.
      {"graded 15", evaluations_sql(1, 1, 2029, 1, 15.0), {"exceeded"}},
      {"graded 14.9", evaluations_sql(1, 1, 2029, 1, 14.9), {}},
      {"from the hot seat to secure",
       evaluations_sql(1, 1, 2028, 1, 0, 34) + evaluations_sql(1, 1, 2029, 1, 0, 60),
       {"survivor"}},
      {"security 35 is not the hot seat",
       evaluations_sql(1, 1, 2028, 1, 0, 35) + evaluations_sql(1, 1, 2029, 1, 0, 60),
       {}},
      {"secure before the hot seat",
       evaluations_sql(1, 1, 2028, 1, 0, 60) + evaluations_sql(1, 1, 2029, 1, 0, 34),
       {}},
      {"secure only at another program",
       evaluations_sql(1, 2, 2028, 1, 0, 34) + evaluations_sql(1, 1, 2029, 1, 0, 60),
       {}},
      {"an accepted job offer", job_offer_sql("accepted"), {"new_job"}},
      {"an accepted job offer with no program chosen",
       "UPDATE game SET user_program_id = NULL;" + job_offer_sql("accepted"),
       {"new_job"}},
      {"a declined job offer", job_offer_sql("declined"), {}},
      {"fired", evaluations_sql(1, 1, 2029, 1, 0, 10, "fired"), {"fired"}},
      {"nine seasons", evaluations_sql(1, 1, 2021, 9), {}},
      {"ten seasons", evaluations_sql(1, 1, 2020, 10), {"decade"}},
      {"ten seasons of an assistant", evaluations_sql(3, 1, 2020, 10), {}},
      {"19 seasons at one program",
       evaluations_sql(1, 1, 2010, 19) + evaluations_sql(1, 2, 2029, 1),
       {"decade"}},
      {"20 seasons at one program", evaluations_sql(1, 1, 2010, 20), {"decade", "lifer"}},
  };
}

TEST(AchievementConditions, EachConditionAtItsEdge) {
  // One save serves the whole table, which works only because each case undoes its rows.
  auto connection = test::make_achievement_save();
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.name);
    // Each case on the bare fixture: its rows are rolled back afterwards.
    connection.exec("BEGIN");
    connection.exec(c.sql);
    std::set<std::string> met;
    // Collected in a set, so the order in which the ids come back doesn't matter.
    for (auto id : achievements::met_achievements(connection)) met.emplace(id);
    // EXPECT rather than ASSERT: a failed case still reaches the ROLLBACK, and the later ones run.
    EXPECT_EQ(met, c.met);
    connection.exec("ROLLBACK");
  }
}

// The class ranks the year's turn stores meet what ranking the class afresh meets, and a class
// whose ranks changed after they were stored is ranked afresh.
TEST(AchievementConditions, StoredClassRanksMeetWhatRankingAfreshMeets) {
  // Adds a second script to the plain case, run once the ranks are stored, to make them out of
  // date.
  struct StoredCase {
    const char* name;
    std::string sql;           // run before the ranks are stored
    std::string after_stored;  // run after
    std::set<std::string> met;
  };
  // The last case moves program 1's recruit, id 200, from rank 11 to 1 and program 2's, id 101,
  // from 1 to 12. The stored ranks would leave program 1 eleventh and meet nothing, so the
  // expected ids show that the class was ranked afresh.
  const std::vector<StoredCase> cases = {
      {"the top class", signing_sql(100, 1, 2030, "3", "1"), "", {"top10_class", "top_class"}},
      {"the tenth class", class_ranked_sql(9), "", {"top10_class"}},
      {"the eleventh class", class_ranked_sql(10), "", {}},
      {"the eleventh class reranked first",
       class_ranked_sql(10),
       "UPDATE players SET national_rank = 12 WHERE id = 101; "
       "UPDATE players SET national_rank = 1 WHERE id = 200;",
       {"top10_class", "top_class"}},
  };
  auto connection = test::make_achievement_save();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db::Transaction transaction(connection);  // never committed: each case starts bare
    connection.exec(c.sql);
    // Stored inside the same transaction as the rows, so the ranks vanish with them.
    achievements::store_class_ranks(transaction, 2030);
    // Without stored ranks the case would only repeat the ranking from scratch and show nothing
    // about the stored path, so the test stops here.
    ASSERT_TRUE(achievements::class_ranks_stored(connection, 2030));
    if (!c.after_stored.empty()) connection.exec(c.after_stored);
    std::set<std::string> met;
    for (auto id : achievements::met_achievements(connection)) met.emplace(id);
    EXPECT_EQ(met, c.met);
  }
}

// Reads only the expected sets and runs no condition itself; the first test is what holds those
// sets against the real results.
TEST(AchievementConditions, EveryAchievementHasACaseThatMeetsIt) {
  std::set<std::string> covered;
  for (const auto& c : cases()) covered.insert(c.met.begin(), c.met.end());
  // The table names 25 distinct ids. A new achievement needs both a case that meets it and a
  // higher count here.
  EXPECT_EQ(covered.size(), 25u);
}

}  // namespace
}  // namespace app
