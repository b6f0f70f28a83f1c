/*
 * Pins the table of stat definitions: its order, the lookup by key and side, and when a stat has a
 * value at all. The tests fill a StatRow by hand, find a definition through `value_of` or walk
 * kStatDefs, and run its accessor on the row. An empty optional means there is nothing to show,
 * which is kept apart from a real zero such as a batting WAR of 0.
 */
#include "engine/stats/stat_defs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine::stats {
namespace {

// EXPECT_NE records a failure but does not stop the test, so the null check below is still needed
// before the accessor is used.
std::optional<double> value_of(std::string_view key, bool pitching, const StatRow& row) {
  const StatDef* def = find_stat_def(key, pitching);
  EXPECT_NE(def, nullptr) << key;
  return def == nullptr ? std::nullopt : def->accessor(row);
}

TEST(StatDefs, EighteenBattingThenTwelvePitchingInTableOrder) {
  std::vector<std::string> batting;
  std::vector<std::string> pitching;
  for (const StatDef& def : kStatDefs) (def.pitching ? pitching : batting).emplace_back(def.key);
  EXPECT_EQ(batting, (std::vector<std::string>{"WAR", "AVG", "OBP", "SLG", "OPS", "ISO", "BABIP",
                                               "BB%", "K%", "HR", "RBI", "H", "R", "2B", "SB",
                                               "Fld", "Arm", "Frm"}));
  EXPECT_EQ(pitching, (std::vector<std::string>{"WAR", "ERA", "FIP", "WHIP", "K/9", "BB/9", "HR/9",
                                                "K/BB", "SO", "W", "SV", "IP"}));
  // The two lists above would come out the same if batting and pitching rows were mixed, so the
  // block order is checked on its own.
  for (std::size_t i = 0; i < 18; ++i) EXPECT_FALSE(kStatDefs[i].pitching) << i;
  // WAR is in the table once for each side, so the flag decides which is found, and only the
  // address tells the two apart.
  EXPECT_EQ(find_stat_def("WAR", false), &kStatDefs[0]);
  EXPECT_EQ(find_stat_def("WAR", true), &kStatDefs[18]);
  // A key of the other side is not found, and neither is one in the wrong case.
  EXPECT_EQ(find_stat_def("ERA", false), nullptr);
  EXPECT_EQ(find_stat_def("era", true), nullptr);
}

TEST(StatDefs, AWalkerWithoutAtBatsHasOnlyHisOnBaseRates) {
  StatRow row;
  // All 4 plate appearances are walks, a hit batter or a sacrifice fly, so at-bats stay 0. OBP is
  // (2 + 1) / (2 + 1 + 1) and BB% is 2 / 4.
  row.batting.pa = 4, row.batting.bb = 2, row.batting.hbp = 1, row.batting.sf = 1;
  for (const char* key : {"AVG", "SLG", "OPS", "ISO"})
    EXPECT_FALSE(value_of(key, false, row).has_value()) << key;
  EXPECT_DOUBLE_EQ(*value_of("OBP", false, row), 3.0 / 4.0);
  EXPECT_DOUBLE_EQ(*value_of("BB%", false, row), 0.5);
}

TEST(StatDefs, BabipNeedsBallsInPlayAndNeverGoesNegative) {
  StatRow row;
  row.batting.pa = 3, row.batting.ab = 3, row.batting.so = 2, row.batting.hr = 1;
  row.batting.h = 1;
  EXPECT_FALSE(value_of("BABIP", false, row).has_value());  // 3 is not greater than 3
  row.batting.ab = 5, row.batting.h = 3;                    // 2 non-HR hits in 2 balls in play
  EXPECT_DOUBLE_EQ(*value_of("BABIP", false, row), 1.0);
  row.batting.h = 0;  // more home runs than hits: a numerator of 0
  EXPECT_DOUBLE_EQ(*value_of("BABIP", false, row), 0.0);
}

TEST(StatDefs, PitchingRatesPerOuts) {
  StatRow row;
  row.pitching.outs = 1, row.pitching.er = 1;
  // One earned run in one out, scaled to the 27 outs of nine innings.
  EXPECT_DOUBLE_EQ(*value_of("ERA", true, row), 27.0);
  EXPECT_FALSE(value_of("K/BB", true, row).has_value());  // no walks
  EXPECT_DOUBLE_EQ(*value_of("BB/9", true, row), 0.0);
  // The value behind IP is the count of outs, so one out gives 1.0 and not a third.
  EXPECT_DOUBLE_EQ(*value_of("IP", true, row), 1.0);

  StatRow none;
  for (const StatDef& def : kStatDefs) {
    if (def.pitching) {
      EXPECT_FALSE(def.accessor(none).has_value()) << def.key;
    }
  }
}

TEST(StatDefs, FipStaysSignedForAStrikeoutPitcher) {
  StatRow row;
  row.pitching.hr = 1, row.pitching.bb = 2, row.pitching.so = 20, row.pitching.outs = 27;
  // (13 * 1 + 3 * 2 - 2 * 20) / 9 innings = -21 / 9.
  EXPECT_NEAR(*value_of("FIP", true, row), -7.0 / 3.0, 1e-12);
  // A constant of 3.10 weighted by 9 innings adds exactly 3.10.
  row.fip_constant_sum = 27.0 * 3.10 / 3.0;
  EXPECT_NEAR(*value_of("FIP", true, row), -7.0 / 3.0 + 3.10, 1e-12);
}

TEST(StatDefs, ZeroCountsAndZeroRunValuesHaveNoValue) {
  StatRow row;
  // With plate appearances present, the missing values below can only come from the zeros
  // themselves.
  row.batting.pa = 10;
  for (const char* key : {"HR", "RBI", "H", "R", "2B", "SB", "Fld", "Arm", "Frm"})
    EXPECT_FALSE(value_of(key, false, row).has_value()) << key;
  EXPECT_DOUBLE_EQ(*value_of("WAR", false, row), 0.0);  // WAR counts even at zero
  EXPECT_FALSE(value_of("WAR", true, row).has_value());
  row.war.fielding = -1.5;
  EXPECT_DOUBLE_EQ(*value_of("Fld", false, row), -1.5);
  // The fielding runs are still -1.5, so the missing plate appearances alone take the value away.
  row.batting.pa = 0;
  EXPECT_FALSE(value_of("Fld", false, row).has_value());
}

}  // namespace
}  // namespace engine::stats
