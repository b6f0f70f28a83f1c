/*
 * Checks the exact texts shown beside an award: a one-line summary and six value and label cells,
 * for hitters, pitchers and fielders. Each case sets only the counts its texts need, and the
 * expected strings fix the rounding, the signs and what stands in for a rate with nothing to
 * divide by.
 */
#include "engine/stats/award_stat_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::stats {
namespace {

TEST(AwardStatText, RatesDropTheirLeadingZeroAndShowDashesOverNothing) {
  // A zero denominator gives dashes even when the numerator is not zero, while 0 of 7 is a real
  // .000. The leading zero is dropped only below one, so 7/3 keeps its 2.
  const std::vector<std::tuple<std::uint64_t, std::uint64_t, std::string>> cases = {
      {3, 10, ".300"}, {1, 1, "1.000"}, {0, 0, "---"},      {5, 0, "---"},
      {0, 7, ".000"},  {7, 3, "2.333"}, {345, 1000, ".345"}};
  for (const auto& [numerator, denominator, text] : cases)
    EXPECT_EQ(rate_text(numerator, denominator), text) << numerator << "/" << denominator;
}

TEST(AwardStatText, HitterLineAndCells) {
  SeasonBatting b;
  b.g = 50, b.ab = 10, b.h = 3, b.doubles = 1, b.triples = 1, b.hr = 1, b.rbi = 7;
  b.bb = 2, b.hbp = 1, b.sf = 1, b.sb = 4;
  EXPECT_EQ(award_stat_line(false, b, {}), ".300, 1 HR, 7 RBI");
  // OBP (3 + 2 + 1) / (10 + 2 + 1 + 1); SLG (3 + 1 + 2 + 3) / 10.
  const StatCells cells = award_stat_cells(false, b, {}, -0.4);
  const StatCells expected = {
      {{".429", "OBP"}, {".900", "SLG"}, {"-0.4", "WAR"}, {"50", "G"}, {"3", "H"}, {"4", "SB"}}};
  EXPECT_EQ(cells, expected);

  EXPECT_EQ(award_stat_line(false, SeasonBatting{}, {}), "---, 0 HR, 0 RBI");
}

// Saves must be strictly more than wins: with 3 wins, 12 saves show as saves but 3 saves still
// show the 3-2 record. The ERA is 19 x 27 / 540 = 0.95 and keeps its leading zero.
TEST(AwardStatText, PitcherLinesPickSavesOnlyWhenTheyExceedWins) {
  SeasonPitching p;
  p.outs = 540, p.er = 19, p.so = 90, p.w = 3, p.l = 2;
  const std::vector<std::pair<std::uint32_t, std::string>> cases = {
      {12, "12 SV, 0.95 ERA, 90 SO"}, {3, "3-2, 0.95 ERA, 90 SO"}, {0, "3-2, 0.95 ERA, 90 SO"}};
  for (const auto& [saves, line] : cases) {
    p.sv = saves;
    EXPECT_EQ(award_stat_line(true, {}, p), line) << saves;
  }
}

TEST(AwardStatText, PitcherCellsCountInningsAndPerOutRates) {
  SeasonPitching p;
  // 136 outs are 45 innings and one out, written 45.1. WHIP comes to exactly 1.125 and must print
  // as 1.12, so rounding halves up would break this case.
  p.g = 20, p.gs = 15, p.outs = 136, p.h = 40, p.bb = 11, p.so = 60;
  const StatCells expected = {{{"45.1", "IP"},
                               {"1.12", "WHIP"},  // 51 x 3 / 136
                               {"11.91", "K/9"},  // 60 x 27 / 136
                               {"20", "G"},
                               {"15", "GS"},
                               {"11", "BB"}}};
  EXPECT_EQ(award_stat_cells(true, {}, p, 5.0), expected);

  const StatCells none = award_stat_cells(true, {}, SeasonPitching{}, 0.0);
  EXPECT_EQ(none[0].first, "0.0");
  EXPECT_EQ(none[1].first, "---");
  EXPECT_EQ(none[2].first, "---");
  EXPECT_EQ(award_stat_line(true, {}, SeasonPitching{}), "0-0, -- ERA, 0 SO");
}

TEST(AwardStatText, FieldingSumsTheGivenRows) {
  FieldingLine a;
  // The rows are summed before anything is formatted: 740 outs make 246.2 innings, Fld is 3.1 -
  // 0.6 and OAA 2.0 - 3.5.
  a.g = 30, a.outs = 700, a.po = 50, a.a = 80, a.e = 3, a.fld = 3.1, a.oaa = 2.0;
  FieldingLine b;
  b.g = 5, b.outs = 40, b.po = 4, b.a = 6, b.e = 2, b.fld = -0.6, b.oaa = -3.5;
  const std::vector<FieldingLine> rows = {a, b};
  const AwardStatText text = award_fielding_cells(rows, 1.34);
  EXPECT_EQ(text.line, "+2.5 Fld, -1.5 OAA, .966 FPCT");  // 140 / 145
  const StatCells expected = {
      {{"246.2", "Inn"}, {"35", "G"}, {"1.3", "WAR"}, {"54", "PO"}, {"86", "A"}, {"5", "E"}}};
  EXPECT_EQ(text.cells, expected);

  const AwardStatText empty = award_fielding_cells({}, 0.0);
  EXPECT_EQ(empty.line, "+0.0 Fld, +0.0 OAA, --- FPCT");
  EXPECT_EQ(empty.cells[0].first, "0.0");
  EXPECT_EQ(empty.cells[5].first, "0");
}

}  // namespace
}  // namespace engine::stats
