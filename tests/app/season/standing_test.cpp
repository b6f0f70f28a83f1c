#include "app/season/standing.hpp"

#include <gtest/gtest.h>

#include "tests/app/save/fixture_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

// Brackets of 2027 with program 10 (the player's) seeded; the case adds games and champions.
std::string bracket(int id, const char* stage, const char* format, std::initializer_list<int> field,
                    const char* champion = "NULL") {
  std::string sql =
      "INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) VALUES (" +
      std::to_string(id) + ", 2027, '" + stage + "', " + std::to_string(id) + ", '" + format +
      "', 60, " + champion + ");";
  int seed = 1;
  for (int program : field)
    sql += "INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (" +
           std::to_string(id) + ", " + std::to_string(seed++) + ", " + std::to_string(program) +
           ");";
  return sql;
}

// A played game of the bracket that program 10 lost (at home, or away when `away` is set).
std::string loss(int game_id, int bracket_id, bool away = false) {
  return "INSERT INTO games (id, year, day, stage, bracket_id, home_id, away_id, home_runs, "
         "away_runs) VALUES (" +
         std::to_string(game_id) +
         ", 2027, 61, (SELECT stage FROM brackets WHERE id = " + std::to_string(bracket_id) +
         "), " + std::to_string(bracket_id) + ", " + (away ? "11, 10, 4, 3" : "10, 11, 3, 4") +
         ");";
}

std::string win(int game_id, int bracket_id) {
  return "INSERT INTO games (id, year, day, stage, bracket_id, home_id, away_id, home_runs, "
         "away_runs) VALUES (" +
         std::to_string(game_id) +
         ", 2027, 61, (SELECT stage FROM brackets WHERE id = " + std::to_string(bracket_id) +
         "), " + std::to_string(bracket_id) + ", 10, 11, 9, 1);";
}

std::string unplayed(int game_id, int bracket_id) {
  return "INSERT INTO games (id, year, day, stage, bracket_id, home_id, away_id) VALUES (" +
         std::to_string(game_id) +
         ", 2027, 62, (SELECT stage FROM brackets WHERE id = " + std::to_string(bracket_id) +
         "), " + std::to_string(bracket_id) + ", 11, 10);";
}

struct StandingCase {
  const char* label;
  const char* phase;
  std::optional<std::int64_t> program;
  std::string setup;
  const char* expected;  // nullptr: no standing
};

TEST(PostseasonStanding, FollowsTheFurthestNationalBracket) {
  const StandingCase cases[] = {
      {"outside the postseason", "regular_season", 10,
       bracket(1, "regional", "double_elim", {11, 20}), nullptr},
      {"postseason wrap", "postseason_wrap", 10, bracket(1, "final", "series", {10, 20}, "10"),
       nullptr},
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
      {"last year's brackets don't count", "postseason", 10,
       bracket(1, "final", "series", {10, 11}, "10") + "UPDATE brackets SET year = 2026;", "alive"},
  };
  test::ScopedDataDir data;
  int index = 0;
  for (const auto& c : cases) {
    auto path = data.data() / "saves" / ("standing-" + std::to_string(index++) + ".sqlite");
    auto connection = test::make_fixture_save(path, c.phase, c.program);
    connection.exec(c.setup);
    auto standing = season::postseason_standing(connection, save::load_game_row(connection));
    if (c.expected) {
      ASSERT_TRUE(standing) << c.label;
      EXPECT_STREQ(season::standing_text(*standing), c.expected) << c.label;
    } else {
      EXPECT_EQ(standing, std::nullopt) << c.label;
    }
  }
}

}  // namespace
}  // namespace app
