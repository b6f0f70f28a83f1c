// The year's regular-season games kept with the open save: in day order then by id, only the
// year's regular games, and after every kind of write to the games what a fresh load gives, as
// are the played counts the odds read from them.
#include "app/projection/regular_games.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/db/kept_value.hpp"
#include "app/projection/odds_at_day.hpp"
#include "tests/app/projection/projection_save.hpp"

namespace app::projection {
namespace {

using Row = std::tuple<std::int64_t, std::int64_t, bool, std::optional<std::int64_t>,
                       std::optional<std::int64_t>, std::int64_t>;

std::vector<Row> rows_of(const std::vector<RegularGame>& games) {
  std::vector<Row> rows;
  for (const RegularGame& g : games)
    rows.emplace_back(g.home_id, g.away_id, g.conference, g.home_runs, g.away_runs, g.day);
  return rows;
}

class RegularGames : public test::ProjectionSave {
 protected:
  // What the games table holds, read without anything kept.
  std::vector<Row> fresh(std::int64_t year) {
    db::forget_kept_values(db().handle());
    return rows_of(*kept_regular_games(db(), year));
  }
};

TEST_F(RegularGames, AreTheYearsRegularGamesInDayOrder) {
  add_conference(1, 3);
  set_game_row("regular_season", 101);
  add_game(1, 4, 101, 102, 3, 2, true);
  add_game(2, 1, 102, 103);
  add_game(3, 4, 103, 101, {}, {}, true);
  add_game(4, 2, 101, 103, 1, 1, false, "conference");
  build().add(test::league::Game{.id = 5, .year = 2026, .day = 0, .home_id = 101, .away_id = 102});
  const std::vector<Row> expected = {{102, 103, false, std::nullopt, std::nullopt, 1},
                                     {101, 102, true, 3, 2, 4},
                                     {103, 101, true, std::nullopt, std::nullopt, 4}};
  EXPECT_EQ(rows_of(*kept_regular_games(db(), 2027)), expected);
  EXPECT_EQ(played_regular_games(db(), 2027), 1);
  EXPECT_EQ(played_regular_games(db(), 2027, 4), 0);
  EXPECT_EQ(played_regular_games(db(), 2027, 5), 1);
}

TEST_F(RegularGames, EveryWriteToTheGamesGivesTheFreshList) {
  add_league("regular_season", 101);
  struct Case {
    const char* write;
    std::int64_t newly_played;
  };
  const Case cases[] = {
      {"UPDATE games SET home_runs = 5, away_runs = 2 WHERE id = 1", 1},
      {"UPDATE games SET home_runs = 0 WHERE id = 2", 1},  // counted, though not scored
      {"UPDATE games SET day = 30 WHERE id = 3", 0},
      {"INSERT INTO games (id, year, day, stage, home_id, away_id, conference) "
       "VALUES (99, 2027, 2, 'regular', 101, 201, 0)",
       0},
      {"DELETE FROM games WHERE id = 1", -1},
  };
  auto kept = kept_regular_games(db(), 2027);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    const std::vector<Row> before = rows_of(*kept);
    const std::int64_t played_before = played_regular_games(db(), 2027);
    db().exec(c.write);
    kept = kept_regular_games(db(), 2027);
    const std::vector<Row> now = rows_of(*kept);
    EXPECT_EQ(played_regular_games(db(), 2027), played_before + c.newly_played);
    EXPECT_NE(now, before);
    EXPECT_EQ(now, fresh(2027));
  }
}

}  // namespace
}  // namespace app::projection
