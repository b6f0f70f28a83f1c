// The team metric table: its fixed order and direction, and the formulas on a few totals.
#include "engine/season/team_metrics.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine::season {
namespace {

// Evaluates the table into a map by key. The map sorts its keys, so the table's own order has to
// be checked on team_metrics() directly.
std::map<std::string, double> values(const TeamTotals& totals) {
  std::map<std::string, double> out;
  for (const TeamMetric& metric : team_metrics())
    out.emplace(std::string(metric.key), metric.value(totals));
  return out;
}

// Joining the keys into one string makes an added, dropped or moved metric fail a single
// comparison. The second string lists the metrics where a smaller value is better.
TEST(TeamMetrics, TableOrderGroupsAndDirections) {
  std::string keys, lower;
  for (const TeamMetric& metric : team_metrics()) {
    keys += std::string(metric.key) + " ";
    if (metric.lower) lower += std::string(metric.key) + " ";
  }
  EXPECT_EQ(keys, "rpg avg obp slg hr sb era ra whip k9 bb9 hr9 fpct e ");
  EXPECT_EQ(lower, "era ra whip bb9 hr9 e ");
  // The positions count from 0 in the key list above: 8 is whip, 12 is fpct and 1 is avg.
  EXPECT_EQ(team_metrics()[8].label, "WHIP");
  EXPECT_EQ(team_metrics()[12].group, "fielding");
  EXPECT_EQ(team_metrics()[1].kind, "rate");
}

TEST(TeamMetrics, FormulasOverSeasonTotals) {
  // 108 outs are 36 innings, or four nine-inning games, so the per-nine figures come out as a
  // quarter of their totals.
  const TeamTotals totals{.games = 4,
                          .ab = 130,
                          .h = 40,
                          .doubles = 8,
                          .triples = 1,
                          .hr = 5,
                          .bb = 10,
                          .hbp = 2,
                          .sf = 3,
                          .sb = 6,
                          .r = 22,
                          .po = 100,
                          .a = 40,
                          .e = 5,
                          .outs = 108,
                          .hits_allowed = 30,
                          .runs_allowed = 14,
                          .er = 12,
                          .walks_allowed = 9,
                          .so = 36,
                          .hr_allowed = 2};
  const auto v = values(totals);
  EXPECT_DOUBLE_EQ(v.at("avg"), 40.0 / 130);
  // 40 hits less 8 doubles, 1 triple and 5 home runs leave 26 singles. Total bases are 26 + 16 + 3
  // + 20 = 65, over 130 at-bats.
  EXPECT_DOUBLE_EQ(v.at("slg"), 0.5);
  // 40 + 10 + 2 times on base, over 130 + 10 + 2 + 3 with the sacrifice flies.
  EXPECT_DOUBLE_EQ(v.at("obp"), 52.0 / 145);
  // 12 earned runs * 27 outs / 108 outs.
  EXPECT_DOUBLE_EQ(v.at("era"), 3.0);
  EXPECT_DOUBLE_EQ(v.at("rpg"), 5.5);
  EXPECT_DOUBLE_EQ(v.at("ra"), 3.5);
  EXPECT_DOUBLE_EQ(v.at("whip"), 39.0 * 3 / 108);
  EXPECT_DOUBLE_EQ(v.at("k9"), 9.0);
  EXPECT_DOUBLE_EQ(v.at("bb9"), 27.0 * 9 / 108);
  EXPECT_DOUBLE_EQ(v.at("hr9"), 0.5);
  // Putouts and assists, 140, over the same plus 5 errors.
  EXPECT_DOUBLE_EQ(v.at("fpct"), 140.0 / 145);
  EXPECT_EQ(v.at("hr"), 5);
  EXPECT_EQ(v.at("sb"), 6);
  EXPECT_EQ(v.at("e"), 5);
}

TEST(TeamMetrics, EmptyDenominatorsGiveZeroNeverNaN) {
  // NaN never compares equal to 0, so this loop also catches an unguarded 0 / 0.
  for (const auto& [key, value] : values(TeamTotals{})) EXPECT_EQ(value, 0.0) << key;
  // Batting only: every pitching quotient over no outs is 0, the best ERA there is.
  const auto v = values(TeamTotals{.games = 2, .ab = 8, .h = 2, .er = 5, .walks_allowed = 3});
  // Five earned runs over no outs would be infinite without the guard.
  EXPECT_EQ(v.at("era"), 0.0);
  EXPECT_EQ(v.at("whip"), 0.0);
  EXPECT_EQ(v.at("fpct"), 0.0) << "no chances is 0, not 1";
}

}  // namespace
}  // namespace engine::season
