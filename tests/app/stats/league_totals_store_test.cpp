/*
 * Checks league-wide batting, pitching and fielding totals for one year, taken from two sources:
 * season rows through closed_year_totals, and the box lines of single games through
 * in_play_totals. Each test starts from its own StatsLeague, adds rows to its database and
 * compares the result with sums worked out by hand. The rows hold decimals as whole thousandths,
 * while the totals carry them as doubles. The last two tests cover totals written to league_years
 * and read back, and the error text that unreadable positions produce.
 */
#include "app/stats/league_totals_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::stats {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

// Turns the outcome of a call into text, so one comparison covers both the throw and its message.
// A call that returns normally gives "no error", which then shows up in the failed expectation.
// Only AppError is caught; another exception type leaves the helper and fails the test.
std::string error_text(const std::function<void()>& call) {
  try {
    call();
  } catch (const AppError& error) {
    return error.message();
  }
  return "no error";
}

TEST(LeagueTotalsStore, ClosedYearSumsTheSeasonTablesWithFieldingInCodeTextOrder) {
  StatsLeague s;
  s.player(1, 10, "C").player(2, 20, "SP");
  s.builder.add(league::PlayerSeason{
      1, kStatsYear, 10, {{"pa", 400}, {"ab", 350}, {"h", 100}, {"hr", 12}, {"sb", 3}}});
  s.builder.add(league::PlayerSeason{2,
                                     kStatsYear,
                                     20,
                                     {{"pa", 5},
                                      {"p_g", 15},
                                      {"p_gs", 14},
                                      {"p_outs", 270},
                                      {"p_r", 40},
                                      {"p_so", 90},
                                      {"p_def", -2250}}});
  // The 999 plate appearances belong to the year before, so a sum that ignored the year would give
  // 1404 instead of 405.
  s.builder.add(league::PlayerSeason{1, kStatsYear - 1, 10, {{"pa", 999}}});
  // Added out of order, so the order checked below has to come from the query and not from
  // insertion.
  for (const char* position : {"CF", "C", "3B", "1B", "2B"})
    s.builder.add(league::PlayerFielding{.player_id = 1,
                                         .position = position,
                                         .pa = 10,
                                         .outs = 30,
                                         .oaa = -1500,
                                         .fld = 2125,
                                         .frm = 1});

  const engine::stats::LeagueTotals totals = closed_year_totals(s.db, kStatsYear);
  EXPECT_EQ(totals.batting, (engine::stats::Batting{405, 350, 100, 0, 0, 12, 0, 0, 3, 0}));
  // Runs prevented are summed in thousandths and then scaled: -2250 becomes -2.25.
  EXPECT_EQ(totals.pitching, (engine::stats::Pitching{15, 14, 270, 40, 0, 0, 0, 0, 90, -2.25}));
  std::string order;
  for (const engine::stats::Fielding& f : totals.fielding) {
    order += std::string(engine::position_name(f.position)) + " ";
    // The expected position is copied from the row itself, so this checks the numbers alone; the
    // order string proves which positions came back.
    EXPECT_EQ(f, (engine::stats::Fielding{f.position, 10, 30, -1.5, 2.125, 0.0, 0.0, 0.001}));
  }
  EXPECT_EQ(order, "1B 2B 3B C CF ");

  // No fielding rows: an empty list; no player seasons: zeros.
  EXPECT_TRUE(closed_year_totals(s.db, kStatsYear - 1).fielding.empty());
  EXPECT_EQ(closed_year_totals(s.db, 1999), engine::stats::LeagueTotals{});
}

TEST(LeagueTotalsStore, YearInPlaySumsTheBoxLinesOfItsGamesOnly) {
  StatsLeague s;
  EXPECT_EQ(in_play_totals(s.db, kStatsYear), engine::stats::LeagueTotals{});

  s.player(1, 10, "SS").player(2, 11, "SP").player(3, 11, "RP");
  // Game 2 is a regional and still counts towards the year, while game 3 falls in the year before
  // and must add nothing.
  s.game(1, 10, 11).game(2, 11, 10, kStatsYear, "regional").game(3, 10, 11, kStatsYear - 1);
  for (league::Id game : {1, 2, 3})
    s.builder.add(league::BattingLine{.game_id = game,
                                      .player_id = 1,
                                      .program_id = 10,
                                      .position = game == 2 ? "" : "SS",
                                      .pa = 4,
                                      .ab = 3,
                                      .h = 1,
                                      .bb = 1,
                                      .fo = 27,
                                      .fld = -500,
                                      .arm = 250});
  s.builder.add(
      {league::PitchingLine{.game_id = 1,
                            .player_id = 2,
                            .program_id = 11,
                            .seq = 0,
                            .outs = 21,
                            .r = 3,
                            .er = 2,
                            .so = 7,
                            .def = 1500},
       league::PitchingLine{.game_id = 1,
                            .player_id = 3,
                            .program_id = 11,
                            .seq = 1,
                            .outs = 6,
                            .r = 0,
                            .def = -250},
       league::PitchingLine{
           .game_id = 3, .player_id = 2, .program_id = 11, .seq = 0, .outs = 27, .r = 9}});

  const engine::stats::LeagueTotals totals = in_play_totals(s.db, kStatsYear);
  // Games 1 and 2 give 4 + 4 = 8 plate appearances; counting game 3 would make it 12.
  EXPECT_EQ(totals.batting, (engine::stats::Batting{8, 6, 2, 0, 0, 0, 2, 0, 0, 0}));
  // Two pitching lines make two games, but only the one with seq 0 is a start. Outs are 21 + 6 =
  // 27 and def is 1.5 - 0.25 = 1.25.
  EXPECT_EQ(totals.pitching, (engine::stats::Pitching{2, 1, 27, 3, 2, 0, 0, 0, 7, 1.25}));
  ASSERT_EQ(totals.fielding.size(), 1u);  // the line without a position adds no fielding
  EXPECT_EQ(totals.fielding[0], (engine::stats::Fielding{engine::Position::Shortstop, 4, 27, 0.0,
                                                         -0.5, 0.0, 0.25, 0.0}));
}

TEST(LeagueTotalsStore, StoredTotalsRoundTripAndDamagedOnesAreReported) {
  StatsLeague s;
  engine::stats::LeagueTotals totals;
  totals.pitching.def = -3.5;
  totals.fielding = {{engine::Position::RightField, 3, 4, -0.001, -2.0, 0.5, 0.0, 0.0}};
  {
    db::Transaction transaction(s.db);
    write_league_year(transaction, 2025, totals);
    write_league_year(transaction, 2025, totals);  // replaces its row
    transaction.commit();
  }
  EXPECT_EQ(s.db.query_int("SELECT COUNT(*) FROM league_years"), 1);
  EXPECT_EQ(load_stored_totals(s.db).at(2025), totals);

  // The line break inside the JSON puts the fielding list on its second line, so the expected
  // message also pins the line number.
  s.db.exec(R"(UPDATE league_years SET totals = '[{"pa":0,"ab":0,"h":0,"doubles":0,"triples":0,)"
            R"("hr":0,"bb":0,"hbp":0,"sb":0,"cs":0},{"g":0,"gs":0,"outs":0,"r":0,"er":0,"hr":0,)"
            R"("bb":0,"hbp":0,"so":0,"def":0.0},)"
            "\n"
            R"([{"position":"OF","pa":1,"outs":1,"oaa":0.0,"fld":0.0,"rng":0.0,"arm":0.0,)"
            R"("frm":0.0}]]')");
  // Column 17 is the closing quote of "OF": the bracket, brace, key and colon fill columns 1 to
  // 13, and the quoted value fills 14 to 17.
  const std::string expected =
      "save file is damaged: unknown variant `OF`, expected one of `C`, `1B`, `2B`, `SS`, `3B`, "
      "`LF`, `CF`, `RF`, `DH`, `SP`, `RP` at line 2 column 17";
  EXPECT_EQ(error_text([&] { load_stored_totals(s.db); }), expected);
  // Loading the contexts reports the same damage with the same text.
  EXPECT_EQ(error_text([&] { load_league_contexts(s.db, kStatsYear); }), expected);
}

TEST(LeagueTotalsStore, AFieldingRowAtNoPositionIsADamagedSave) {
  StatsLeague s;
  s.player(1, 10, "SS");
  s.builder.add(league::PlayerSeason{1, kStatsYear, 10});
  // "P" is not among the position codes, so the sum must throw instead of skipping the row.
  s.builder.add(league::PlayerFielding{.player_id = 1, .position = "P", .outs = 3});
  EXPECT_EQ(error_text([&] { closed_year_totals(s.db, kStatsYear); }),
            "save file is damaged: unknown position: P");
}

}  // namespace
}  // namespace app::stats
