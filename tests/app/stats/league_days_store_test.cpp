// The day sums of the year in play, kept by the day loop: they give the totals that the year's
// box lines give when the year closes, and summing the stored lines again changes nothing.
#include "app/stats/league_days_store.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "app/results/team_totals_store.hpp"
#include "app/season/day_loop.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/league_totals_store.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using lineup::testing::full_program;
using lineup::testing::LineupSave;
constexpr std::int64_t kYear = 2027;  // the fixture's year in play

// The year's totals as closing it sums them from the box lines; the close is rolled back.
engine::stats::LeagueTotals summed_by_closing(db::Connection& connection) {
  db::Transaction transaction(connection);
  close_season_statistics(transaction, kYear);
  return closed_year_totals(connection, kYear);
}

// Each program's sums straight from its box lines of the year.
std::unordered_map<std::int64_t, ProgramBatting> summed_from_lines(db::Connection& connection) {
  db::Statement statement = connection.prepare(
      "SELECT b.program_id, SUM(b.h), SUM(b.hr), SUM(b.sb) FROM batting_lines b "
      "JOIN games g ON g.id = b.game_id WHERE g.year = ?1 GROUP BY b.program_id");
  statement.bind(1, kYear);
  std::unordered_map<std::int64_t, ProgramBatting> sums;
  while (statement.step())
    sums[statement.column_int(0)] = {static_cast<std::uint32_t>(statement.column_int(1)),
                                     static_cast<std::uint32_t>(statement.column_int(2)),
                                     static_cast<std::uint32_t>(statement.column_int(3))};
  return sums;
}

void refresh_again(db::Connection& connection, std::int64_t day) {
  db::Transaction transaction(connection);
  refresh_day_totals(transaction, kYear, day);
  transaction.commit();
}

TEST(LeagueDays, TheDayLoopKeepsTheTotalsOfTheYearsBoxLines) {
  LineupSave save;
  for (std::int64_t id = 1; id <= 6; ++id) full_program(save, id);
  save.connection.exec("UPDATE game SET user_program_id = 5");
  // Three days of a regular game and a conference game; on the last day the player's own
  // managed game is left out of the loop, which stops after that day.
  std::int64_t id = 0;
  for (std::int64_t day : {1, 2, 4}) {
    for (auto [home, away, stage] : {std::tuple{1, 2, "regular"}, {3, 4, "conference"}}) {
      test::league::Game game{
          .id = ++id, .day = day, .stage = stage, .home_id = home, .away_id = away};
      save.builder.add(game);
    }
  }
  save.builder.add(
      test::league::Game{.id = ++id, .day = 4, .home_id = 5, .away_id = 6, .managed = true});
  season::simulate_through_day(save.connection, 2, std::nullopt);
  season::simulate_through_day(save.connection, std::numeric_limits<std::int32_t>::max(),
                               std::nullopt);
  ASSERT_EQ(save.connection.query_int("SELECT COUNT(*) FROM games WHERE home_runs IS NULL"), 1);

  const engine::stats::LeagueTotals kept = in_play_totals(save.connection, kYear);
  EXPECT_GT(kept.batting.pa, 6u * 27);
  EXPECT_EQ(kept.pitching.gs, 12u);
  EXPECT_EQ(kept, summed_by_closing(save.connection));
  const auto programs = program_batting_totals(save.connection, kYear);
  EXPECT_EQ(programs.size(), 4u);  // the managed game's programs have no lines yet
  EXPECT_EQ(programs, summed_from_lines(save.connection));
  EXPECT_GT(programs.at(1).hits + programs.at(2).hits, 0u);
  const auto teams = results::load_team_totals(save.connection, kYear);
  EXPECT_EQ(teams, results::team_totals_from_lines(save.connection, kYear));
  EXPECT_EQ(teams.at(1).games, 3);
  EXPECT_GT(teams.at(1).outs, 0);
  EXPECT_GT(teams.at(1).po, 0);
  EXPECT_EQ(load_league_contexts(save.connection, kYear).at(kYear),
            engine::stats::build_league_context(kept));

  // Summed again from the stored lines, a day (even twice) or the whole year, nothing changes.
  refresh_again(save.connection, 2);
  refresh_again(save.connection, 2);
  refresh_again(save.connection, 3);  // a day without games
  EXPECT_EQ(in_play_totals(save.connection, kYear), kept);
  EXPECT_EQ(program_batting_totals(save.connection, kYear), programs);
  EXPECT_EQ(results::load_team_totals(save.connection, kYear), teams);
  {
    db::Transaction transaction(save.connection);
    refresh_year_day_totals(transaction, kYear);
    transaction.commit();
  }
  EXPECT_EQ(in_play_totals(save.connection, kYear), kept);
  EXPECT_EQ(program_batting_totals(save.connection, kYear), programs);
  EXPECT_EQ(results::load_team_totals(save.connection, kYear), teams);
}

TEST(LeagueDays, ADayPlayedInTwoCallsAddsBothPartsAsStored) {
  test::StatsLeague s;
  // Run values are rounded to thousandths per game, as the box lines store them.
  engine::sim::GameResult game;
  game.teams[0].batting = {{.player_id = 1,
                            .position = engine::Position::C,
                            .pa = 4,
                            .ab = 3,
                            .h = 2,
                            .hr = 1,
                            .bb = 1,
                            .sb = 1,
                            .fo = 24,
                            .frm = 0.0125,
                            .fld = 0.0125}};
  game.teams[1].pitching = {{.player_id = 2, .def = -0.0126, .outs = 27, .r = 2, .er = 1, .so = 9},
                            {.player_id = 3, .outs = 3}};
  auto play = [&](std::int64_t day, int games) {
    DaySums sums;
    for (int i = 0; i < games; ++i) add_game(sums, {.home_id = 8, .away_id = 7}, game);
    db::Transaction transaction(s.db);
    add_day_totals(transaction, test::kStatsYear, day, sums);
    transaction.commit();
  };
  play(4, 1);
  play(4, 2);
  play(5, 0);  // no games: no row
  EXPECT_EQ(s.db.query_int("SELECT COUNT(*) FROM league_days"), 1);

  const engine::stats::LeagueTotals totals = in_play_totals(s.db, test::kStatsYear);
  EXPECT_EQ(totals.batting, (engine::stats::Batting{12, 9, 6, 0, 0, 3, 3, 0, 3, 0}));
  EXPECT_EQ(totals.pitching, (engine::stats::Pitching{6, 3, 90, 6, 3, 0, 0, 0, 27, -0.039}));
  EXPECT_EQ(totals.fielding, (std::vector<engine::stats::Fielding>{
                                 {engine::Position::C, 12, 72, 0.0, 0.039, 0.0, 0.0, 0.039}}));
  // The away side batted; the home side only pitched and has no line.
  EXPECT_EQ(program_batting_totals(s.db, test::kStatsYear),
            (std::unordered_map<std::int64_t, ProgramBatting>{{7, {6, 3, 3}}}));
}

}  // namespace
}  // namespace app::stats
