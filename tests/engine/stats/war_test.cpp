/*
 * Tests the two steps of the WAR calculation: build_league_context turns league totals into rates
 * and a run environment, and compute_war measures one player against that context. Golden JSON
 * covers both steps on full data, with the player test building its context from the golden league
 * totals. The other tests use small hand-made lines, often with a default LeagueContext, so that
 * each part can be worked out on paper. Parts are in runs; only `war` itself is in wins.
 */
#include "engine/stats/war.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::stats {
namespace {

// Runs per win at the default of 6 runs per nine innings: 24 / 1.55, about 15.48. It holds only
// for contexts whose ra9 is left at 6.
constexpr double kRunsPerWinAtSix = 6.0 * 4.0 / 1.55;

// Golden values from tests/data/stats/make_war_golden.py, an independent implementation.
const nlohmann::json& golden() {
  // Parsed once, on first use. If the file is missing the throw leaves the static unset, so the
  // next test that asks tries again and reports the same cause.
  static const nlohmann::json data = [] {
    std::ifstream in(std::string(CORVANE_TEST_DATA_DIR) + "/stats/war_golden.json");
    if (!in) throw std::runtime_error("war_golden.json is missing");
    return nlohmann::json::parse(in);
  }();
  return data;
}

Batting batting_of(const nlohmann::json& j) {
  // The braces fill Batting by position, so this list must keep the order of its members. Two
  // swapped counts would still compile and show up only as wrong runs.
  return {j["pa"], j["ab"], j["h"],   j["doubles"], j["triples"],
          j["hr"], j["bb"], j["hbp"], j["sb"],      j["cs"]};
}
Pitching pitching_of(const nlohmann::json& j) {
  // Also filled by position; the names on the right are only JSON keys and check nothing about the
  // member they land in.
  return {j["g"],  j["gs"], j["outs"], j["r"],  j["er"],
          j["hr"], j["bb"], j["hbp"],  j["so"], j["def"]};
}
std::vector<Fielding> fielding_of(const nlohmann::json& list) {
  std::vector<Fielding> out;
  // The position is stored as text and goes through parse_position; the seven numbers after it
  // follow the member order of Fielding.
  for (const auto& f : list)
    out.push_back({parse_position(f["position"].get<std::string>()), f["pa"], f["outs"], f["oaa"],
                   f["fld"], f["rng"], f["arm"], f["frm"]});
  return out;
}

TEST(LeagueContext, EmptyTotalsGiveTheDefaultEnvironment) {
  // With nothing to divide by, the scale stays at a neutral 1, runs per nine innings fall back to
  // 6 and all other rates are 0.
  const LeagueContext context = build_league_context({});
  EXPECT_EQ(context.lw_per_pa, 0.0);
  EXPECT_EQ(context.run_scale, 1.0);
  EXPECT_EQ(context.ra9, 6.0);
  EXPECT_EQ(context.def_per_out, 0.0);
  EXPECT_EQ(context.fip_constant, 0.0);
  for (const FieldingRates& rates : context.fielding_rates) EXPECT_EQ(rates, FieldingRates{});
}

TEST(LeagueContext, RunsWithoutPlateAppearancesKeepTheScaleAndZeroOutsKeepRatesAtZero) {
  LeagueTotals totals;
  totals.pitching.r = 50;
  // The line has 300 plate appearances and real run values but 0 outs. Fielding rates need outs to
  // be spread over, so they stay at zero in spite of the 300.
  totals.fielding = {{Position::CenterField, 300, 0, 2.0, 3.0, 1.0, 1.0, 0.0}};
  const LeagueContext context = build_league_context(totals);
  EXPECT_EQ(context.run_scale, 1.0);
  EXPECT_EQ(context.ra9, 6.0);
  EXPECT_EQ(context.fielding_rates[position_index(Position::CenterField)], FieldingRates{});

  // So a player's values at that position stay raw.
  const std::vector<Fielding> mine = {{Position::CenterField, 0, 0, 1.0, 2.5, 1.0, 0.75, 0.5}};
  const WarBreakdown war = compute_war(context, {mine, {}, {}, Position::CenterField});
  EXPECT_EQ(war.fielding, 2.5);
  EXPECT_EQ(war.arm, 0.75);
  EXPECT_EQ(war.framing, 0.5);
}

TEST(LeagueContext, MatchesTheIndependentGolden) {
  const nlohmann::json& league = golden()["league"];
  const LeagueTotals totals{batting_of(league["batting"]), pitching_of(league["pitching"]),
                            fielding_of(league["fielding"])};
  const LeagueContext context = build_league_context(totals);
  const nlohmann::json& expected = golden()["context"];
  EXPECT_DOUBLE_EQ(context.lw_per_pa, expected["lw_per_pa"].get<double>());
  EXPECT_DOUBLE_EQ(context.run_scale, expected["run_scale"].get<double>());
  EXPECT_DOUBLE_EQ(context.ra9, expected["ra9"].get<double>());
  EXPECT_DOUBLE_EQ(context.def_per_out, expected["def_per_out"].get<double>());
  EXPECT_DOUBLE_EQ(context.fip_constant, expected["fip_constant"].get<double>());
  // The golden rows stand in the same position order as fielding_rates, and each row holds oaa,
  // fld, rng, arm, frm. A change to the order of positions needs a new golden file.
  for (size_t i = 0; i < kPositionCount; ++i) {
    const auto& rates = expected["fielding_rates"][i];
    const FieldingRates& got = context.fielding_rates[i];
    EXPECT_DOUBLE_EQ(got.oaa, rates[0].get<double>()) << i;
    EXPECT_DOUBLE_EQ(got.fld, rates[1].get<double>()) << i;
    EXPECT_DOUBLE_EQ(got.rng, rates[2].get<double>()) << i;
    EXPECT_DOUBLE_EQ(got.arm, rates[3].get<double>()) << i;
    EXPECT_DOUBLE_EQ(got.frm, rates[4].get<double>()) << i;
  }
}

TEST(War, MatchesTheIndependentGolden) {
  const nlohmann::json& league = golden()["league"];
  // The context is computed here and not read from the golden file, so an error in it shows up in
  // the players' values as well. Look at the context test first when both fail.
  const LeagueContext context =
      build_league_context({batting_of(league["batting"]), pitching_of(league["pitching"]),
                            fielding_of(league["fielding"])});
  for (const auto& player : golden()["players"]) {
    // Adds the player's name to any failure below, since the checks themselves print only numbers.
    SCOPED_TRACE(player["name"].get<std::string>());
    const std::vector<Fielding> fielding = fielding_of(player["fielding"]);
    const WarBreakdown war = compute_war(
        context, {fielding, batting_of(player["batting"]), pitching_of(player["pitching"]),
                  parse_position(player["position"].get<std::string>())});
    const auto& expected = player["expected"];
    EXPECT_DOUBLE_EQ(war.batting, expected["batting"].get<double>());
    EXPECT_DOUBLE_EQ(war.fielding, expected["fielding"].get<double>());
    EXPECT_DOUBLE_EQ(war.positional, expected["positional"].get<double>());
    EXPECT_DOUBLE_EQ(war.pitching, expected["pitching"].get<double>());
    EXPECT_DOUBLE_EQ(war.replacement, expected["replacement"].get<double>());
    EXPECT_DOUBLE_EQ(war.war, expected["war"].get<double>());
    EXPECT_DOUBLE_EQ(war.arm, expected["arm"].get<double>());
    EXPECT_DOUBLE_EQ(war.framing, expected["framing"].get<double>());
  }
}

TEST(War, ShortstopWorkedExample) {
  // lw(b) - lw_per_pa x 600 = 20 with a line of 600 PA and nothing else: lw = 0, so the league
  // rate is -20/600 per PA.
  LeagueContext context;
  context.lw_per_pa = -20.0 / 600.0;
  Batting b;
  b.pa = 600;
  // 20 batting, 3.8 for 600 plate appearances at shortstop and 600 * 0.05 = 30 replacement make
  // 53.8 runs, or 53.8 * 1.55 / 24 = 3.4746 wins.
  const WarBreakdown war = compute_war(context, {{}, b, {}, Position::Shortstop});
  EXPECT_NEAR(war.batting, 20.0, 1e-12);
  EXPECT_DOUBLE_EQ(war.positional, 3.8);
  EXPECT_DOUBLE_EQ(war.replacement, 30.0);
  EXPECT_EQ(war.pitching, 0.0);
  EXPECT_NEAR(war.war, 3.4745833, 1e-7);
  EXPECT_NEAR(war.war, 53.8 / kRunsPerWinAtSix, 1e-12);
}

TEST(War, PureStarterWorkedExample) {
  LeagueContext context;
  context.def_per_out = 0.01;
  Pitching p;
  p.g = p.gs = 15;
  p.outs = 270;
  p.r = 40;
  p.def = 5.0;
  // 270 outs are 10 times nine innings, so the league would allow 60 runs and he allowed 40. His
  // defense gave 5.0 where the league gives 270 * 0.01 = 2.7, and that surplus of 2.3 is taken
  // off: 20 - 2.3 = 17.7. Replacement is 60 * 0.28 = 16.8, and 34.5 runs are 2.228125 wins.
  const WarBreakdown war = compute_war(context, {{}, {}, p, Position::StartingPitcher});
  EXPECT_NEAR(war.pitching, 17.7, 1e-12);
  EXPECT_NEAR(war.replacement, 16.8, 1e-12);
  EXPECT_EQ(war.positional, 0.0);  // an SP without fielding lines
  EXPECT_EQ(war.batting, 0.0);
  EXPECT_NEAR(war.war, 2.228125, 1e-12);
}

TEST(War, PositionalAdjustmentFollowsTheLinesOrTheListedPosition) {
  const LeagueContext context;
  Batting b;
  b.pa = 300;
  struct Case {
    Position listed;
    std::vector<Fielding> fielding;
    double positional;
  };
  // The listed position counts only when there are no fielding lines, and then over the 300
  // batting appearances. With lines, each is weighted by its own appearances: the last case
  // ignores the listed catcher and gives 1.4 - 0.305 = 1.095.
  const Case cases[] = {
      {Position::StartingPitcher, {}, 0.0},
      {Position::ReliefPitcher, {}, 0.0},
      {Position::C, {}, 300 * 9.4 / 600},
      {Position::DesignatedHitter, {}, 300 * -6.1 / 600},
      // A line at SP or RP counts like a DH, over the line's own PA.
      {Position::StartingPitcher, {{Position::StartingPitcher, 60, 0}}, 60 * -6.1 / 600},
      {Position::C,
       {{Position::CenterField, 200, 0}, {Position::ReliefPitcher, 30, 0}},
       200 * 4.2 / 600 + 30 * -6.1 / 600},
  };
  for (const Case& c : cases) {
    const WarBreakdown war = compute_war(context, {c.fielding, b, {}, c.listed});
    EXPECT_DOUBLE_EQ(war.positional, c.positional) << position_name(c.listed);
  }
}

TEST(War, ImpossibleLinesCountNegativeSinglesAndOutsAsZero) {
  Batting more_extra_bases;
  // 2 hits less 3 doubles would be -1 singles. Counted as 0, they leave the doubles whole, and the
  // 4 - 2 = 2 outs are charged as usual.
  more_extra_bases.h = 2;
  more_extra_bases.doubles = 3;
  more_extra_bases.ab = 4;
  EXPECT_DOUBLE_EQ(linear_weight_runs(more_extra_bases), 0.883 * 3 - 0.39 * 2);
  Batting more_hits;
  // 3 at-bats less 5 hits would be -2 outs, which would add runs if they were not counted as 0.
  more_hits.h = 5;
  more_hits.ab = 3;
  EXPECT_DOUBLE_EQ(linear_weight_runs(more_hits), 0.549 * 5);
}

TEST(War, ReplacementBlendsByStartShare) {
  const LeagueContext context;  // ra9 6: 270 outs are 60 league runs
  struct Case {
    uint32_t g, gs;
    double replacement;
  };
  // The share is gs / g: 5 of 20 gives 0.28 * 0.25 + 0.14 * 0.75 = 0.175, so 10.5 runs. All cases
  // are listed as relievers, yet 15 of 15 gets the full 0.28, so the listed position plays no
  // part.
  const Case cases[] = {
      {30, 0, 60 * 0.14}, {15, 15, 60 * 0.28}, {20, 5, 60 * (0.28 * 0.25 + 0.14 * 0.75)}};
  for (const Case& c : cases) {
    Pitching p;
    p.g = c.g;
    p.gs = c.gs;
    p.outs = 270;
    EXPECT_DOUBLE_EQ(compute_war(context, {{}, {}, p, Position::ReliefPitcher}).replacement,
                     c.replacement)
        << c.g << "/" << c.gs;
  }
  // A hitter who never pitched has no pitching runs and no pitching replacement.
  Batting b;
  b.pa = 120;
  const WarBreakdown hitter = compute_war(context, {{}, b, {}, Position::FirstBase});
  EXPECT_EQ(hitter.pitching, 0.0);
  EXPECT_DOUBLE_EQ(hitter.replacement, 6.0);
}

}  // namespace
}  // namespace engine::stats
