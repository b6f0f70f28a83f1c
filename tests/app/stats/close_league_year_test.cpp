/*
 * Closes a small hand-built year and compares the stored season, fielding and league rows with
 * values worked out by hand or by the engine. Tests put players, games and box lines in a
 * StatsLeague, run a closing step through run(), then read the tables back as text.
 * close_season_statistics turns box lines into season and fielding rows and also leaves the league
 * totals and WAR behind. close_league_year works from season rows that are already there, so it is
 * run alone where a test inserts such rows itself or closes a second time.
 */
#include "app/stats/close_league_year.hpp"

#include <gtest/gtest.h>

#include "app/db/rows.hpp"
#include "app/season/write_game_result.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_totals_store.hpp"
#include "engine/stats/season_line.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

// The step is a function pointer so that the full close and the league-year close share one path.
// The commit is needed because a transaction that ends without it is rolled back, and the checks
// afterwards would find none of the step's rows.
void run(StatsLeague& s, void (*step)(db::Transaction&, std::int64_t)) {
  db::Transaction transaction(s.db);
  step(transaction, kStatsYear);
  transaction.commit();
}

// One text line per player and program, so a single comparison covers the keys and the four WAR
// columns. NULL is spelled out to keep a season that was not valued apart from one worth 0, and
// the ORDER BY makes the text independent of storage order.
std::string war_columns(StatsLeague& s) {
  auto query = s.db.prepare(
      "SELECT player_id, program_id, war, war_fld, war_arm, war_frm FROM player_seasons "
      "ORDER BY player_id, program_id");
  std::string text;
  while (query.step()) {
    // The bound is the number of selected columns and has to change with the SELECT.
    for (int c = 0; c < 6; ++c)
      text += (query.is_null(c) ? "NULL" : std::to_string(query.column_int(c))) + " ";
    text += "\n";
  }
  return text;
}

// Even without games the close writes a row for the year, with zero counts and an empty list for
// fielding. The text is compared literally, so key order and the 0.0 of the real-valued def matter
// too.
TEST(CloseLeagueYear, AYearWithNoGamesStoresTheEmptyTotals) {
  StatsLeague s;
  run(s, close_league_year);
  EXPECT_EQ(s.db.query_int("SELECT COUNT(*) FROM league_years"), 1);
  auto query = s.db.prepare("SELECT totals FROM league_years WHERE year = 2027");
  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.column_text(0),
            R"([{"pa":0,"ab":0,"h":0,"doubles":0,"triples":0,"hr":0,"bb":0,"hbp":0,"sb":0,)"
            R"("cs":0},{"g":0,"gs":0,"outs":0,"r":0,"er":0,"hr":0,"bb":0,"hbp":0,"so":0,)"
            R"("def":0.0},[]])");
}

// 0.0625 is exact in binary, so 62.5 thousandths is a true tie: it goes to 63, and its negative to
// -63, where truncation or rounding to even would give 62. 0.0004 is 0.4 thousandths and becomes
// 0.
TEST(CloseLeagueYear, WarIsStoredInThousandthsRoundedHalfAwayFromZero) {
  struct Case {
    double war;
    std::int64_t stored;
  };
  for (const Case c : {Case{0.0625, 63}, Case{-0.0625, -63}, Case{0.0004, 0}})
    EXPECT_EQ(season::thousandths(c.war), c.stored) << c.war;
}

// Player 1 (listed SS) played short for 10, then moved to 20, where his one line has no
// position. Player 2 is a starter without fielding lines, player 3 a centre fielder, player 5
// the other shortstop of the league.
void two_program_season(StatsLeague& s) {
  s.player(1, 20, "SS").player(2, 11, "SP").player(3, 11, "CF").player(5, 11, "SS");
  s.game(1, 10, 11).game(2, 20, 11);
  // Fielding values are in thousandths of a run. The second shortstop is there because fielding is
  // measured against the league's rate at the position: the two sum to 0.5 runs in 54 outs, so
  // player 1's 1.5 runs in 27 outs leave 1.5 - 0.25 = 1.25. As the only shortstop he would be his
  // own average and come out at 0.
  s.builder.add({
      league::BattingLine{.game_id = 1,
                          .player_id = 5,
                          .program_id = 11,
                          .slot = 2,
                          .position = "SS",
                          .pa = 4,
                          .ab = 4,
                          .fo = 27,
                          .fld = -1000},
      league::BattingLine{.game_id = 1,
                          .player_id = 1,
                          .program_id = 10,
                          .position = "SS",
                          .pa = 5,
                          .ab = 4,
                          .h = 2,
                          .bb = 1,
                          .fo = 27,
                          .fld = 1500,
                          .arm = 500},
      league::BattingLine{
          .game_id = 2, .player_id = 1, .program_id = 20, .position = "", .pa = 4, .ab = 4, .h = 1},
      league::BattingLine{.game_id = 1,
                          .player_id = 3,
                          .program_id = 11,
                          .position = "CF",
                          .pa = 4,
                          .ab = 4,
                          .fo = 24,
                          .fld = -750,
                          .frm = 0},
      league::BattingLine{.game_id = 2,
                          .player_id = 3,
                          .program_id = 11,
                          .position = "CF",
                          .pa = 4,
                          .ab = 3,
                          .h = 1,
                          .hr = 1,
                          .bb = 1,
                          .fo = 27,
                          .fld = 250},
  });
  // Seq 0 in both games makes these two starts. The sums are 51 outs, 5 runs and 1000 - 500 = 500
  // thousandths of def, which is the 0.5 that the valuation test passes to the engine.
  s.builder.add({
      league::PitchingLine{.game_id = 1,
                           .player_id = 2,
                           .program_id = 11,
                           .seq = 0,
                           .outs = 24,
                           .r = 3,
                           .def = 1000},
      league::PitchingLine{.game_id = 2,
                           .player_id = 2,
                           .program_id = 11,
                           .seq = 0,
                           .outs = 27,
                           .r = 2,
                           .def = -500},
  });
}

// The expected WAR is computed by the engine from the totals the close stored, so the test checks
// which season, position and fielding the close combines, not the WAR formula itself.
TEST(CloseLeagueYear, EachProgramSeasonIsValuedWithItsOwnFielding) {
  StatsLeague s;
  two_program_season(s);
  run(s, close_season_statistics);

  // Has to follow the close, which is what stores these totals.
  const engine::stats::LeagueTotals totals = closed_year_totals(s.db, kStatsYear);
  const engine::stats::LeagueContext context = engine::stats::build_league_context(totals);
  const FieldingByPlayer fielding = load_fielding_lines(s.db, FieldingFilter::of_year(kStatsYear),
                                                        kStatsYear, {{kStatsYear, context}});
  // Builds one line in the exact format of war_columns, including the blank before the newline.
  // The column order of the two must stay the same.
  auto expected = [&](league::Id player, league::Id program, engine::Position position,
                      engine::stats::SeasonBatting b, engine::stats::SeasonPitching p) {
    // Stays empty for the starter, who has no fielding lines and for whom at() would throw. Player
    // 1 gets the same span for both programs, and the program argument decides which lines count:
    // his line with 10 must not reach his season with 20.
    std::span<const engine::stats::FieldingLine> lines;
    if (fielding.contains(player)) lines = fielding.at(player);
    const auto war =
        engine::stats::player_season_war(&context, kStatsYear, program, position, b, p, lines);
    return std::to_string(player) + " " + std::to_string(program) + " " +
           std::to_string(season::thousandths(war.war)) + " " +
           std::to_string(season::thousandths(war.fielding)) + " " +
           std::to_string(season::thousandths(war.arm)) + " " +
           std::to_string(season::thousandths(war.framing)) + " \n";
  };
  // Box lines summed by hand per player and program. The centre fielder's two games, for example,
  // give 4 + 4 = 8 PA and 4 + 3 = 7 AB.
  engine::stats::SeasonBatting at_10{.g = 1, .pa = 5, .ab = 4, .h = 2, .bb = 1};
  engine::stats::SeasonBatting at_20{.g = 1, .pa = 4, .ab = 4, .h = 1};
  engine::stats::SeasonBatting cf{.g = 2, .pa = 8, .ab = 7, .h = 1, .hr = 1, .bb = 1};
  engine::stats::SeasonPitching sp{.g = 2, .gs = 2, .outs = 51, .r = 5, .def = 0.5};
  // Player 1 is valued as a shortstop with 20 as well, from his listed position, since his line
  // there has none. The order is that of war_columns: player, then program.
  const std::string want =
      expected(1, 10, engine::Position::Shortstop, at_10, {}) +
      expected(1, 20, engine::Position::Shortstop, at_20, {}) +
      expected(2, 11, engine::Position::StartingPitcher, {}, sp) +
      expected(3, 11, engine::Position::CenterField, cf, {}) +
      expected(5, 11, engine::Position::Shortstop, {.g = 1, .pa = 4, .ab = 4}, {});
  EXPECT_EQ(war_columns(s), want);

  // The season with 20 has no fielding: positional runs of his listed position, no fielding
  // runs; the one with 10 has its fielding runs.
  auto query = s.db.prepare(
      "SELECT war_fld, war_arm FROM player_seasons WHERE player_id = 1 ORDER BY program_id");
  // The first row is program 10 and the second program 20, by the ORDER BY.
  ASSERT_TRUE(query.step());
  EXPECT_GT(query.column_int(0), 0);
  EXPECT_GT(query.column_int(1), 0);
  ASSERT_TRUE(query.step());
  EXPECT_EQ(query.column_int(0), 0);
  EXPECT_EQ(query.column_int(1), 0);
}

// The second close must replace what it stored, not add to it. It runs the league-year step alone,
// on the season rows that the full close left.
TEST(CloseLeagueYear, ClosingTwiceChangesNothing) {
  StatsLeague s;
  two_program_season(s);
  run(s, close_season_statistics);
  const std::string war = war_columns(s);
  // Has no WHERE on the year, so a duplicate row or a row for another year would also change the
  // text.
  auto totals = [&] {
    auto query = s.db.prepare("SELECT year, totals FROM league_years");
    std::string text;
    while (query.step()) text += std::to_string(query.column_int(0)) + query.column_text(1);
    return text;
  };
  const std::string stored = totals();
  run(s, close_league_year);
  EXPECT_EQ(war_columns(s), war);
  EXPECT_EQ(totals(), stored);
}

TEST(CloseLeagueYear, APlayerWithoutARowCountsAsADh) {
  StatsLeague s;
  s.builder.add(league::PlayerSeason{77, kStatsYear, 10, {{"pa", 600}}});  // no players row
  run(s, close_league_year);
  // A DH's 600 PA: -6.1 positional and 30 replacement runs at the league's 6.0 runs per 27 outs.
  EXPECT_EQ(war_columns(s),
            "77 10 " + std::to_string(season::thousandths(23.9 / (6.0 * 4 / 1.55))) + " 0 0 0 \n");
}

// Follows the added reliever through the close: two relief lines become one season row with 4 + 2
// = 6 outs, and a nonzero seq counts as a game but not as a start.
TEST(CloseSeasonStatistics, BoxLinesBecomeSeasonAndFieldingRows) {
  StatsLeague s;
  two_program_season(s);
  s.player(4, 10, "RP");
  // A batting line with a position but no outs in the field still makes a fielding row, the "10 RP
  // 1 1 0 0 0" expected below.
  s.builder.add(league::BattingLine{
      .game_id = 1, .player_id = 4, .program_id = 10, .position = "RP", .pa = 1, .ab = 1});
  s.builder.add({
      league::PitchingLine{.game_id = 1,
                           .player_id = 4,
                           .program_id = 10,
                           .seq = 1,
                           .outs = 4,
                           .decision = "W",
                           .h = 2,
                           .r = 1,
                           .er = 1,
                           .bb = 1,
                           .so = 2,
                           .hbp = 1,
                           .hr = 1,
                           .def = -125},
      league::PitchingLine{.game_id = 2, .player_id = 4, .program_id = 10, .seq = 2, .outs = 2},
  });
  run(s, close_season_statistics);
  // Takes the column count from the statement, so queries of different widths share the helper.
  auto row = [&](const char* sql) {
    auto query = s.db.prepare(sql);
    std::string text;
    while (query.step()) {
      for (int c = 0; c < sqlite3_column_count(query.handle()); ++c)
        text += query.column_text(c) + " ";
      text += "\n";
    }
    return text;
  };
  // One row for the player who batted and pitched; no decision counts as 0.
  EXPECT_EQ(row("SELECT g, pa, ab, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, "
                "p_so, p_hr, p_hbp, p_def FROM player_seasons WHERE player_id = 4"),
            "1 1 1 2 0 1 0 0 6 2 1 1 1 2 1 1 -125 \n");
  // Two lines with seq 0 are two starts, and without a decision the wins are stored as 0.
  EXPECT_EQ(row("SELECT p_g, p_gs, p_w FROM player_seasons WHERE player_id = 2"), "2 2 0 \n");
  // The line without a position adds to the season but not to the fielding.
  EXPECT_EQ(row("SELECT program_id, g, pa FROM player_seasons WHERE player_id = 1 "
                "ORDER BY program_id"),
            "10 1 5 \n20 1 4 \n");
  // Rows come in player order 1, 3, 4, 5. Player 2 has no batting line and so no fielding row. The
  // centre fielder's games are merged: 24 + 27 = 51 outs and -750 + 250 = -500.
  EXPECT_EQ(
      row("SELECT program_id, position, g, pa, outs, fld, arm FROM player_fielding "
          "ORDER BY player_id, position"),
      "10 SS 1 5 27 1500 500 \n11 CF 2 8 51 -500 0 \n10 RP 1 1 0 0 0 \n11 SS 1 4 27 -1000 0 \n");
  EXPECT_EQ(s.db.query_int("SELECT COUNT(*) FROM league_years"), 1);
  // The full close also values the seasons, so no row may be left with a NULL war.
  EXPECT_EQ(s.db.query_int("SELECT COUNT(*) FROM player_seasons WHERE war IS NULL"), 0);
  // Leaders of h, hr, p_so and p_w; nobody had an RBI, a steal, a double or a save.
  EXPECT_EQ(s.db.query_int("SELECT COUNT(*) FROM season_bests"), 4);
}

}  // namespace
}  // namespace app::stats
