/*
 * Runs a table of league situations through season::postseason_standing and compares the text of
 * the result with the expected one, or expects no value at all. Each row holds a phase, the
 * player's program and a string of SQL that small helpers build from bracket and game rows. The
 * loop makes a fresh save per row, executes the SQL, loads the game row and asks for the standing.
 * As no two rows share a save, the same bracket and game ids can be used again from row to row.
 */
#include "app/season/standing.hpp"

#include <gtest/gtest.h>

#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;

// Brackets of 2027 with program 10 (the player's) seeded; the case adds games and champions.
std::string bracket(int id, const char* stage, const char* format, std::initializer_list<int> field,
                    const char* champion = "NULL") {
  // The id doubles as the bracket number, so two brackets of one case differ in both. The champion
  // comes in as text so that the default "NULL" can stand for a bracket that is still undecided.
  return league::sql(league::Bracket{.id = id,
                                     .stage = stage,
                                     .number = id,
                                     .format = format,
                                     .champion_id = league::nullable(champion),
                                     .field = {field.begin(), field.end()}});
}

// A played game of the bracket that program 10 lost (at home, or away when `away` is set).
std::string loss(int game_id, int bracket_id, bool away = false) {
  // Sides and runs swap together, so program 10 loses 4-3 either way: loss(1, 1) is 10 at home
  // with 3 runs against 4, loss(1, 1, true) is 11 at home with 4 against 3. Swapping only the
  // teams would turn the away loss into a win.
  return league::sql(league::Game{.id = game_id,
                                  .day = 61,
                                  .bracket_id = bracket_id,
                                  .home_id = away ? 11 : 10,
                                  .away_id = away ? 10 : 11,
                                  .home_runs = away ? 4 : 3,
                                  .away_runs = away ? 3 : 4});
}

std::string win(int game_id, int bracket_id) {
  // The teams are those of loss(), so wins and losses can be mixed in one bracket; only the game
  // ids must differ within a case.
  return league::sql(league::Game{.id = game_id,
                                  .day = 61,
                                  .bracket_id = bracket_id,
                                  .home_id = 10,
                                  .away_id = 11,
                                  .home_runs = 9,
                                  .away_runs = 1});
}

std::string unplayed(int game_id, int bracket_id) {
  // Leaving both run fields unset is what marks the game as not played yet.
  return league::sql(league::Game{
      .id = game_id, .day = 62, .bracket_id = bracket_id, .home_id = 11, .away_id = 10});
}

// One row of the table. The label is printed on failure, an empty program means that the player
// leads none, and setup is run in a single exec, so the pieces joined with + must each be complete
// statements.
struct StandingCase {
  const char* label;
  const char* phase;
  std::optional<std::int64_t> program;
  std::string setup;
  const char* expected;  // nullptr: no standing
};

TEST(PostseasonStanding, FollowsTheFurthestNationalBracket) {
  // A bracket with a champion is settled by the champion's id, even with no games stored, as in
  // "lost the final". In an open bracket the losses count: one puts a program out of a single
  // bracket, two out of a double_elim bracket or a series. Conference brackets don't count either
  // way. With no national bracket at all, the answer is "alive" during the postseason but "out"
  // after it.
  const StandingCase cases[] = {
      {"outside the postseason", "regular_season", 10,
       bracket(1, "regional", "double_elim", {11, 20}), nullptr},
      {"the champion after the postseason", "postseason_wrap", 10,
       bracket(1, "final", "series", {10, 20}, "10"), "champion"},
      {"out in a super after the postseason", "recruiting", 10,
       bracket(1, "super", "series", {10, 11}, "11") +
           bracket(2, "final", "series", {11, 20}, "20"),
       "out"},
      {"no bracket after the postseason", "development", 10,
       bracket(1, "final", "series", {11, 20}, "20"), "out"},
      {"no national field after the postseason", "postseason_wrap", 10,
       bracket(1, "conference", "single", {10, 11}, "10"), "out"},
      {"no program", "postseason", std::nullopt, bracket(1, "regional", "double_elim", {10, 20}),
       nullptr},
      {"no brackets yet", "postseason", 10, "", "alive"},
      {"only conference tournaments, even lost", "postseason", 10,
       bracket(1, "conference", "single", {10, 11}, "11") + loss(1, 1) + loss(2, 1), "alive"},
      {"not in the national field", "postseason", 10,
       bracket(1, "conference", "single", {10, 11}, "10") +
           bracket(2, "regional", "double_elim", {11, 20}),
       "out"},
      {"won the final", "postseason", 10,
       bracket(1, "regional", "double_elim", {10, 11}, "10") +
           bracket(2, "final", "series", {10, 20}, "10"),
       "champion"},
      {"lost the final", "postseason", 10, bracket(2, "final", "series", {10, 20}, "20"), "out"},
      {"won a regional", "postseason", 10, bracket(1, "regional", "double_elim", {10, 11}, "10"),
       "alive"},
      {"another program won its regional", "postseason", 10,
       bracket(1, "regional", "double_elim", {10, 11}, "11"), "out"},
      {"one loss in a single bracket", "postseason", 10,
       bracket(1, "regional", "single", {10, 11}) + loss(1, 1, true), "out"},
      {"a win in a single bracket", "postseason", 10,
       bracket(1, "regional", "single", {10, 11}) + win(1, 1) + unplayed(2, 1), "alive"},
      {"one loss in a double-elimination bracket", "postseason", 10,
       bracket(1, "regional", "double_elim", {10, 11}) + loss(1, 1) + unplayed(2, 1), "alive"},
      {"two losses in a double-elimination bracket", "postseason", 10,
       bracket(1, "regional", "double_elim", {10, 11}) + loss(1, 1) + loss(2, 1, true), "out"},
      {"one loss in a series", "postseason", 10,
       bracket(1, "super", "series", {10, 11}) + loss(1, 1), "alive"},
      {"two losses in a series", "postseason", 10,
       bracket(1, "super", "series", {10, 11}) + loss(1, 1) + win(2, 1) + loss(3, 1), "out"},
      {"losses of an earlier bracket don't count", "postseason", 10,
       bracket(1, "regional", "double_elim", {10, 11}, "10") + loss(1, 1) +
           bracket(2, "super", "single", {10, 11}),
       "alive"},
      // He took program 20's job after a title with program 10: the run is still program 10's.
      {"the program he led after a move", "postseason_wrap", 20,
       bracket(1, "final", "series", {10, 20}, "10") +
           league::sql(league::Coach{.id = 1, .program_id = 20}) +
           league::sql(league::Evaluation{.coach_id = 1, .year = 2027, .program_id = 10}),
       "champion"},
      {"last year's brackets don't count", "postseason", 10,
       bracket(1, "final", "series", {10, 11}, "10") + "UPDATE brackets SET year = 2026;", "alive"},
  };
  test::ScopedDataDir data;
  int index = 0;
  for (const auto& c : cases) {
    // The running index gives each row its own file, standing-0.sqlite for the first, inside the
    // one data directory.
    auto path = data.data() / "saves" / ("standing-" + std::to_string(index++) + ".sqlite");
    auto connection = test::make_fixture_save(path, c.phase, c.program);
    connection.exec(c.setup);
    auto standing = season::postseason_standing(connection, save::load_game_row(connection));
    if (c.expected) {
      // ASSERT rather than EXPECT, because the next line dereferences the optional; a missing
      // standing therefore ends the whole table here.
      ASSERT_TRUE(standing) << c.label;
      EXPECT_STREQ(season::standing_text(*standing), c.expected) << c.label;
    } else {
      // No standing is a different answer from "out": it is expected outside the postseason phases
      // and for a player without a program.
      EXPECT_EQ(standing, std::nullopt) << c.label;
    }
  }
}

}  // namespace
}  // namespace app
