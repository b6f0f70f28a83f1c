// Each player's running sums of the year in play, kept by the day loop: they give the season
// lines and fielding lines that closing the year sums from the box lines, summing the stored
// lines again changes nothing, and the close drops them.
#include "app/stats/player_year_lines_store.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

#include "app/season/day_loop.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/season_stat_lines_store.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::stats {
namespace {

using lineup::testing::full_program;
using lineup::testing::LineupSave;
constexpr std::int64_t kYear = 2027;  // the fixture's year in play

using Counts = std::tuple<std::int64_t, std::int64_t, engine::stats::SeasonBatting,
                          engine::stats::SeasonPitching>;
using Fielding = std::tuple<std::int64_t, std::int64_t, std::string_view, std::uint32_t,
                            std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                            std::uint32_t, double, double, double, double, double>;

// The year's lines as the leaders read them, counts only.
std::vector<Counts> season_counts(db::Connection& connection) {
  std::vector<Counts> counts;
  for (const auto& line : load_season_stat_lines(connection, kYear, kYear))
    counts.emplace_back(line.player_id, line.program_id, line.batting, line.pitching);
  return counts;
}

// The year's fielding lines, raw, in each player's order.
std::vector<Fielding> fielding(db::Connection& connection) {
  std::vector<Fielding> rows;
  for (const auto& [player, lines] :
       load_fielding_lines(connection, FieldingFilter::of_year(kYear), kYear, {}))
    for (const engine::stats::FieldingLine& l : lines)
      rows.emplace_back(player, l.program_id, engine::position_name(l.position), l.g, l.pa, l.outs,
                        l.po, l.a, l.e, l.oaa, l.fld, l.rng, l.arm, l.frm);
  return rows;
}

struct Stored {
  std::vector<Counts> counts;
  std::vector<Fielding> fielding;
  bool operator==(const Stored&) const = default;
};

Stored stored(db::Connection& connection) {
  return {season_counts(connection), fielding(connection)};
}

void refresh(db::Connection& connection, std::optional<std::int64_t> day) {
  db::Transaction transaction(connection);
  if (day)
    refresh_day_totals(transaction, kYear, *day);
  else
    refresh_year_day_totals(transaction, kYear);
  transaction.commit();
}

TEST(PlayerYearLines, TheDayLoopKeepsWhatClosingTheYearSumsFromItsBoxLines) {
  LineupSave save;
  for (std::int64_t id = 1; id <= 6; ++id) full_program(save, id);
  std::int64_t id = 0;
  for (std::int64_t day : {1, 2, 4})
    for (auto [home, away] : {std::pair{1, 2}, {3, 4}, {6, 5}})
      save.builder.add(
          test::league::Game{.id = ++id, .day = day, .home_id = home, .away_id = away});
  // Two calls, so a later day adds to the rows the first call wrote.
  season::simulate_through_day(save.connection, 2, std::nullopt);
  season::simulate_through_day(save.connection, std::numeric_limits<std::int32_t>::max(),
                               std::nullopt);

  const Stored kept = stored(save.connection);
  ASSERT_GE(kept.counts.size(), 6u * 10);  // nine batters and a pitcher a program at least
  std::uint32_t wins = 0;
  for (const Counts& line : kept.counts) wins += std::get<3>(line).w;
  EXPECT_EQ(wins, 9u);  // one a game
  EXPECT_GE(kept.fielding.size(), 6u * 8);
  Stored closed;
  {
    db::Transaction transaction(save.connection);
    close_season_statistics(transaction, kYear);
    closed = stored(save.connection);  // from player_seasons and player_fielding
    EXPECT_EQ(save.connection.query_int("SELECT COUNT(*) FROM player_year_batting"), 0);
    EXPECT_EQ(save.connection.query_int("SELECT COUNT(*) FROM player_year_pitching"), 0);
  }
  EXPECT_EQ(kept, closed);

  // Summed again from the stored lines, a day (even twice) or the whole year, nothing changes.
  const auto rows = [&] {
    return test::rows_of<std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t>(
        save.connection,
        "SELECT player_id, program_id, position, g, pa + fld FROM player_year_batting "
        "UNION ALL SELECT player_id, program_id, 'P', g, outs + def FROM player_year_pitching "
        "ORDER BY 1, 2, 3");
  };
  const auto before = rows();
  refresh(save.connection, 2);
  refresh(save.connection, 2);
  refresh(save.connection, 3);  // a day without games
  EXPECT_EQ(rows(), before);
  refresh(save.connection, std::nullopt);
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(stored(save.connection), kept);
}

}  // namespace
}  // namespace app::stats
