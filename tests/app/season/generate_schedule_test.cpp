/*
 * Draws a year's regular season into the games table and compares it with a draw made directly by
 * the engine from the same seed, year and programs. Equal rows in equal order show that the
 * command adds no randomness of its own and stores what it was given. The remaining tests cover
 * when a draw is skipped, how the save's rules shape it, and that a failed one can be repeated
 * from a clean table.
 */
#include "app/season/generate_schedule.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/error.hpp"
#include "engine/rng.hpp"
#include "engine/season/schedule.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/sql_rows.hpp"

namespace app {
namespace {

using Int = std::int64_t;
using Row = std::tuple<Int, Int, Int, Int, Int>;

// The stored regular-season games of a year as (day, conference, home, away, 1 when unplayed).
std::vector<Row> regular_games(db::Connection& connection, std::int64_t year) {
  // The last column folds four conditions into one flag, so a row matches the expected 1 only if
  // it is unplayed, outside a bracket, in slot 0 and unmanaged. Ordering by id keeps the order of
  // insertion.
  return test::rows_of<Int, Int, Int, Int, Int>(
      connection,
      "SELECT day, conference, home_id, away_id, home_runs IS NULL AND bracket_id IS NULL AND "
      "slot = 0 AND managed = 0 FROM games WHERE year = ?1 AND stage = 'regular' ORDER BY id",
      year);
}

// The fixture league's draw for seed 42 and the year, with the default rules.
std::vector<Row> expected_draw(std::int64_t year) {
  // These must match the fixture save's programs in id, conference and coordinates, or the two
  // draws drift apart.
  const std::vector<engine::season::ScheduleProgram> programs = {
      {10, 1, 45.0, -122.0}, {11, 1, 47.0, -121.0}, {20, 2, 43.0, -116.0}, {21, 2, 46.0, -112.0}};
  // The year is part of the stream's key, so each year's draw can be repeated without playing the
  // years before it.
  engine::Rng rng =
      engine::derive_stream(42, engine::kTagSchedule, {static_cast<std::uint64_t>(year)});
  std::vector<Row> rows;
  for (const auto& g : engine::season::generate_season_games(programs, 10, true, rng))
    rows.emplace_back(g.day, g.conference ? 1 : 0, g.home_id, g.away_id, 1);
  return rows;
}

// The directory is declared first, so it exists before the save is opened and is removed after the
// connection closes.
class GenerateSchedule : public ::testing::Test {
 protected:
  test::ScopedDataDir data_;
  db::Connection connection_ = test::make_fixture_save(data_.data() / "saves" / "schedule.sqlite");
};

// Four programs play 56 games each, and each game belongs to two of them: 4 * 56 / 2 = 112.
TEST_F(GenerateSchedule, StoresTheYearsDrawAsUnplayedRegularGames) {
  season::generate_schedule(connection_);
  const auto stored = regular_games(connection_, 2027);
  EXPECT_EQ(stored, expected_draw(2027));
  EXPECT_EQ(stored.size(), 4u * 56 / 2);
}

// The second call finds 2027's games and adds none, so the count stays at 112 instead of 224.
TEST_F(GenerateSchedule, AYearIsDrawnOnceAndAnotherYearDifferently) {
  season::generate_schedule(connection_);
  season::generate_schedule(connection_);
  EXPECT_EQ(regular_games(connection_, 2027).size(), 112u);

  connection_.exec("UPDATE game SET year = 2028");
  season::generate_schedule(connection_);
  EXPECT_EQ(regular_games(connection_, 2028), expected_draw(2028));
  EXPECT_NE(expected_draw(2028), expected_draw(2027));
}

// The check for an existing schedule must look at the stage; counting any game of the year would
// leave the season empty here.
TEST_F(GenerateSchedule, PostseasonGamesDoNotCountAsASchedule) {
  test::LeagueBuilder(connection_)
      .add(test::league::Game{.day = 99, .stage = "conference", .home_id = 10, .away_id = 11});
  season::generate_schedule(connection_);
  EXPECT_EQ(regular_games(connection_, 2027).size(), 112u);
}

// Each program drops from 56 to 42 games, which gives 84 in all, and no game is marked as a
// conference game.
TEST_F(GenerateSchedule, TheRulesChooseWeekendsAndMidweekGames) {
  connection_.exec(
      R"(UPDATE game SET rules = '{"conference_weekends": 0, "midweek_games": false}')");
  season::generate_schedule(connection_);
  const auto stored = regular_games(connection_, 2027);
  EXPECT_EQ(stored.size(), 4u * 42 / 2);
  for (const auto& row : stored) EXPECT_EQ(std::get<1>(row), 0);
}

// The trigger lets 50 inserts through and aborts the next, so rows are already written when the
// call fails. They must be rolled back, or the retry would take them for a finished schedule.
TEST_F(GenerateSchedule, AFailureHalfwayStoresNothing) {
  connection_.exec(
      "CREATE TEMP TRIGGER full_disk BEFORE INSERT ON games WHEN (SELECT COUNT(*) FROM games) >= "
      "50 "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_THROW(season::generate_schedule(connection_), AppError);
  EXPECT_TRUE(regular_games(connection_, 2027).empty());
  connection_.exec("DROP TRIGGER full_disk");
  season::generate_schedule(connection_);
  EXPECT_EQ(regular_games(connection_, 2027), expected_draw(2027));
}

}  // namespace
}  // namespace app
