#include "app/season/game_day.hpp"

#include <gtest/gtest.h>

#include "tests/app/save/fixture_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

std::string game(int id, int day, int managed = 0, int home = 10, int away = 11) {
  return "INSERT INTO games (id, year, day, stage, home_id, away_id, managed) VALUES (" +
         std::to_string(id) + ", 2027, " + std::to_string(day) + ", 'regular', " +
         std::to_string(home) + ", " + std::to_string(away) + ", " + std::to_string(managed) + ");";
}

std::string played(int id, int day) {
  return "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES "
         "(" +
         std::to_string(id) + ", 2027, " + std::to_string(day) + ", 'regular', 10, 11, 1, 0);";
}

struct GameDayCase {
  const char* label;
  const char* phase;
  std::optional<std::int64_t> program;
  std::string setup;
  std::optional<std::int64_t> game_id;
  bool started;
};

TEST(PendingGameDay, IsTheLiveGameOrTodaysManagedGame) {
  const std::string live =
      "INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (3, 1, '[]', '[]');";
  const GameDayCase cases[] = {
      {"live game in the preseason", "preseason", 10, game(3, 40) + live, 3, true},
      {"live game without a program", "development", std::nullopt, game(3, 40) + live, 3, true},
      {"managed game today", "regular_season", 10, played(1, 5) + game(2, 6, 1), 2, false},
      {"managed game today, postseason", "postseason", 10, game(2, 6, 1), 2, false},
      {"managed game on a later day", "regular_season", 10, game(1, 5, 0, 20, 21) + game(2, 6, 1),
       std::nullopt, false},
      {"next game not managed", "regular_season", 10, game(2, 6) + game(4, 7, 1), std::nullopt,
       false},
      {"managed game outside the season", "preseason", 10, game(2, 6, 1), std::nullopt, false},
      {"managed game of another program", "regular_season", 20, game(2, 6, 1), std::nullopt, false},
      {"no program", "regular_season", std::nullopt, game(2, 6, 1), std::nullopt, false},
      {"earliest day, then lowest id", "regular_season", 10, game(5, 6, 0, 11, 10) + game(4, 6, 1),
       4, false},
  };
  test::ScopedDataDir data;
  int index = 0;
  for (const auto& c : cases) {
    auto path = data.data() / "saves" / ("day-" + std::to_string(index++) + ".sqlite");
    auto connection = test::make_fixture_save(path, c.phase, c.program);
    connection.exec(c.setup);
    auto day = season::pending_game_day(connection, save::load_game_row(connection));
    if (c.game_id) {
      ASSERT_TRUE(day) << c.label;
      EXPECT_EQ(day->game_id, *c.game_id) << c.label;
      EXPECT_EQ(day->started, c.started) << c.label;
    } else {
      EXPECT_FALSE(day) << c.label;
    }
  }
}

}  // namespace
}  // namespace app
