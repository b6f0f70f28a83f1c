// Seniors leaving when recruiting opens, and the ended year's box lines pruned at the new year.
#include <gtest/gtest.h>

#include "app/offseason/graduate_seniors_step.hpp"
#include "app/offseason/prune_box_lines_step.hpp"
#include "tests/app/roster/program_save.hpp"
#include "tests/support/table_text.hpp"

namespace app::offseason {
namespace {

namespace league = test::league;

TEST(GraduateSeniors, OnlyRosteredPlayersFourYearsOutOfHighSchoolLeave) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "roster_attrition");
  test::LeagueBuilder builder(connection);
  // For the year 2030 the limit is 2030 - 4 = 2026: classes 2025 and 2026 leave and 2027 stays.
  // Players 4 and 6 are old enough but are not rostered, so their status must not change.
  builder.add({league::Player{.id = 1, .program_id = 1, .hs_class = 2025},
               league::Player{.id = 2, .program_id = 1, .hs_class = 2026},
               league::Player{.id = 3, .program_id = 1, .hs_class = 2027},
               league::Player{.id = 4, .status = "recruit", .hs_class = 2026},
               league::Player{.id = 5, .program_id = 1, .status = "departed", .hs_class = 2020},
               league::Player{.id = 6, .status = "unsigned", .hs_class = 2024}});
  {
    db::Transaction transaction(connection);
    graduate_seniors(transaction, 2030);
    transaction.commit();
  }
  EXPECT_EQ(test::table_text(connection, "SELECT id, status FROM players ORDER BY id"),
            "1|departed\n2|departed\n3|rostered\n4|recruit\n5|departed\n6|unsigned\n");
}

class PruneBoxLines : public ::testing::Test {
 protected:
  // Games 1 (1 v 2) and 2 (2 v 3) of 2027, game 3 (2 v 3) of 2026; one batting and one
  // pitching line for each side of each game.
  PruneBoxLines() {
    // The connection can be used here although it is declared further down, because member
    // initializers run before the constructor body.
    test::LeagueBuilder builder(connection);
    builder.add(league::Program{.id = 3, .school = "Cedar"});
    builder.add({league::Game{.id = 1, .year = 2027, .home_id = 1, .away_id = 2},
                 league::Game{.id = 2, .year = 2027, .home_id = 2, .away_id = 3},
                 league::Game{.id = 3, .year = 2026, .home_id = 2, .away_id = 3}});
    const std::pair<std::int64_t, std::array<std::int64_t, 2>> games[] = {
        {1, {1, 2}}, {2, {2, 3}}, {3, {2, 3}}};
    // Each line uses the program id as its player id as well, so player 2 appears in all three
    // games. The index test below relies on that.
    for (const auto& [game, sides] : games)
      for (const std::int64_t program : sides) {
        builder.add(
            league::BattingLine{.game_id = game, .player_id = program, .program_id = program});
        builder.add(
            league::PitchingLine{.game_id = game, .player_id = program, .program_id = program});
      }
  }
  void prune(std::optional<std::int64_t> program) {
    db::Transaction transaction(connection);
    prune_box_lines(transaction, 2027, program);
    transaction.commit();
  }
  // A table name cannot be a bound parameter, so it is joined into the text; callers pass fixed
  // names only.
  std::string games_with_lines(const char* table) {
    return test::table_text(
        connection, std::string("SELECT DISTINCT game_id FROM ") + table + " ORDER BY game_id");
  }

  // The context must stay above the connection: members are initialized in declaration order, and
  // opening the save needs the context.
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "development", 1);
};

TEST_F(PruneBoxLines, KeepsOnlyTheCoachedProgramsGamesOfTheYear) {
  // Program 1 played only game 1 of 2027, so game 2 loses its lines. Game 3 belongs to 2026 and is
  // outside the prune whoever played it.
  prune(1);
  EXPECT_EQ(games_with_lines("batting_lines"), "1\n3\n");
  EXPECT_EQ(games_with_lines("pitching_lines"), "1\n3\n");
}

// The player indexes are built again by the prune: they must come back as the migration made
// them and hold exactly the lines that stayed, or a player's game log reads the wrong rows.
TEST_F(PruneBoxLines, LeavesThePlayerIndexesWholeAndAsTheyWere) {
  // The sql column holds the full CREATE INDEX text, so an index rebuilt with other columns or
  // options would differ from the one before.
  const char* kIndexes =
      "SELECT name, tbl_name, sql FROM sqlite_schema WHERE name IN ('batting_lines_player', "
      "'pitching_lines_player') ORDER BY name";
  const std::string before = test::table_text(connection, kIndexes);
  prune(1);
  EXPECT_EQ(test::table_text(connection, kIndexes), before);
  // SQLite's own check also compares index entries with table rows, which finds entries left over
  // from deleted lines.
  EXPECT_EQ(test::table_text(connection, "PRAGMA integrity_check"), "ok\n");
  for (const char* table : {"batting_lines", "pitching_lines"}) {
    // INDEXED BY makes SQLite use the named index or fail the statement, so the answer cannot
    // quietly come from a table scan. Player 2 had lines in games 1, 2 and 3, and game 2 must be
    // gone.
    const std::string by_player = std::string("SELECT game_id FROM ") + table + " INDEXED BY " +
                                  table + "_player WHERE player_id = 2 ORDER BY game_id";
    EXPECT_EQ(test::table_text(connection, by_player), "1\n3\n") << table;
  }
}

TEST_F(PruneBoxLines, WithoutAProgramEveryLineOfTheYearGoes) {
  // With no program to keep games for, game 1 goes too and only the 2026 game is left.
  prune(std::nullopt);
  EXPECT_EQ(games_with_lines("batting_lines"), "3\n");
  EXPECT_EQ(games_with_lines("pitching_lines"), "3\n");
}

}  // namespace
}  // namespace app::offseason
