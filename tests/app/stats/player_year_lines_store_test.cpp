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

// Six programs play three days of games through the day loop.
void play_year(LineupSave& save) {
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
}

TEST(PlayerYearLines, TheDayLoopKeepsWhatClosingTheYearSumsFromItsBoxLines) {
  LineupSave save;
  play_year(save);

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

// Every closed row, all columns, against the year's box lines summed afresh: the symmetric
// difference of the two is empty.
TEST(PlayerYearLines, ClosingTheYearStoresWhatItsBoxLinesSum) {
  LineupSave save;
  play_year(save);
  db::Transaction transaction(save.connection);
  close_season_statistics(transaction, kYear);

  constexpr const char* kBatting =
      "SELECT player_id, year, program_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, "
      "hbp, sb, cs, sf FROM player_seasons WHERE year = ?1 AND g > 0";
  constexpr const char* kBattingFromLines =
      "SELECT b.player_id, g.year, b.program_id, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), "
      "SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so), "
      "SUM(b.hbp), SUM(b.sb), SUM(b.cs), SUM(b.sf) FROM batting_lines b "
      "JOIN games g ON g.id = b.game_id WHERE g.year = ?1 GROUP BY b.player_id, b.program_id";
  constexpr const char* kPitching =
      "SELECT player_id, year, program_id, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, "
      "p_bb, p_so, p_hr, p_hbp, p_def FROM player_seasons WHERE year = ?1 AND p_g > 0";
  constexpr const char* kPitchingFromLines =
      "SELECT p.player_id, g.year, p.program_id, COUNT(*), SUM(p.seq = 0), "
      "SUM(p.decision IS 'W'), SUM(p.decision IS 'L'), SUM(p.decision IS 'S'), SUM(p.outs), "
      "SUM(p.h), SUM(p.r), SUM(p.er), SUM(p.bb), SUM(p.so), SUM(p.hr), SUM(p.hbp), SUM(p.def) "
      "FROM pitching_lines p JOIN games g ON g.id = p.game_id WHERE g.year = ?1 "
      "GROUP BY p.player_id, p.program_id";
  constexpr const char* kFielding =
      "SELECT player_id, year, program_id, position, g, pa, outs, po, a, e, oaa, fld, rng, arm, "
      "frm FROM player_fielding WHERE year = ?1";
  constexpr const char* kFieldingFromLines =
      "SELECT b.player_id, g.year, b.program_id, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), "
      "SUM(b.po), SUM(b.a), SUM(b.e), SUM(b.oaa), SUM(b.fld), SUM(b.rng), SUM(b.arm), "
      "SUM(b.frm) FROM batting_lines b JOIN games g ON g.id = b.game_id "
      "WHERE g.year = ?1 AND b.position <> '' GROUP BY b.player_id, b.program_id, b.position";

  const auto count = [&](const std::string& sql) {
    return test::rows_of<std::int64_t>(save.connection, sql.c_str(), kYear).at(0);
  };
  for (const auto& [stored, summed] : {std::pair{kBatting, kBattingFromLines},
                                       {kPitching, kPitchingFromLines},
                                       {kFielding, kFieldingFromLines}}) {
    SCOPED_TRACE(stored);
    const std::string s = stored, b = summed;
    EXPECT_GE(std::get<0>(count("SELECT COUNT(*) FROM (" + s + ")")), 6);
    EXPECT_EQ(std::get<0>(count("SELECT COUNT(*) FROM (SELECT * FROM (" + s +
                                ") EXCEPT SELECT * FROM (" + b + "))")),
              0);
    EXPECT_EQ(std::get<0>(count("SELECT COUNT(*) FROM (SELECT * FROM (" + b +
                                ") EXCEPT SELECT * FROM (" + s + "))")),
              0);
  }
  EXPECT_EQ(save.connection.query_int(
                "SELECT COUNT(*) FROM player_seasons WHERE year = 2027 AND g = 0 AND p_g = 0"),
            0);
}

}  // namespace
}  // namespace app::stats
