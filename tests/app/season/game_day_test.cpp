/*
 * Checks which game, if any, holds up the day for the player. Each row of a table builds its own
 * save from SQL text, reads the game row and asks pending_game_day for the answer. A live game
 * comes first, whatever the phase or program; otherwise it must be the player's own managed game
 * on the current day of a season phase.
 */
#include "app/season/game_day.hpp"

#include <gtest/gtest.h>

#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace league = test::league;

// By default program 10 hosts 11 and the game is unmanaged and unplayed.
std::string game(int id, int day, int managed = 0, int home = 10, int away = 11) {
  return league::sql(league::Game{
      .id = id, .day = day, .home_id = home, .away_id = away, .managed = managed != 0});
}

// A finished game, used to show that a day already played no longer counts as today.
std::string played(int id, int day) {
  return league::sql(league::Game{
      .id = id, .day = day, .home_id = 10, .away_id = 11, .home_runs = 1, .away_runs = 0});
}

// An empty game_id means no pending day is expected, and started is then not checked.
struct GameDayCase {
  const char* label;
  const char* phase;
  std::optional<std::int64_t> program;
  std::string setup;
  std::optional<std::int64_t> game_id;
  bool started;
};

TEST(PendingGameDay, IsTheLiveGameOrTodaysManagedGame) {
  const std::string live = league::sql(league::LiveGame{.game_id = 3});
  // Today is the earliest day with an unplayed game of any program: an open game between 20 and 21
  // on day 5 keeps 10's managed game on day 6 from being pending. In the last row both games fall
  // on day 6, and 4 wins over 5 by its id although it is inserted second.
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
    // The index gives each case a fresh file, so games from one row can't leak into the next.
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
