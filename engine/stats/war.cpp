/*
 * Turns league totals into per-out and per-plate-appearance rates, then values a player as the
 * difference between his own runs and what those rates give for the same playing time. Both sides
 * use linear_weight_runs, so a change to its weights moves the league baseline along with the
 * player. The run components are summed and divided by runs per win at the end.
 */
#include "engine/stats/war.hpp"

#include <algorithm>
#include <cstdint>

namespace engine::stats {
namespace {

// Runs per 600 plate appearances, C to DH.
constexpr std::array<double, 9> kPositionAdjustment = {9.4,  -6.2, 1.0,  3.8, -1.0,
                                                       -2.3, 4.2,  -2.8, -6.1};
constexpr double kPitcherLineAdjustment = -6.1;

int64_t at_least_zero(int64_t x) { return std::max<int64_t>(x, 0); }

// With fielding lines, a line at SP or RP counts like a DH's; without, a pitcher has none.
double line_adjustment(Position position) {
  return is_pitcher(position) ? kPitcherLineAdjustment
                              : kPositionAdjustment[position_index(position)];
}
double listed_adjustment(Position position) {
  return is_pitcher(position) ? 0.0 : kPositionAdjustment[position_index(position)];
}

}  // namespace

double linear_weight_runs(const Batting& b) {
  // Signed 64-bit arithmetic lets inconsistent counts go below zero and be clamped; in uint32_t
  // they would wrap to a huge number of singles.
  const int64_t singles = at_least_zero(int64_t{b.h} - (int64_t{b.doubles} + b.triples + b.hr));
  const int64_t outs = at_least_zero(int64_t{b.ab} - b.h);
  double runs = 0.549 * static_cast<double>(singles);
  runs += 0.883 * b.doubles;
  runs += 1.115 * b.triples;
  runs += 1.495 * b.hr;
  runs += 0.454 * static_cast<double>(int64_t{b.bb} + b.hbp);
  runs += 0.165 * b.sb;
  runs -= 0.565 * b.cs;
  runs -= 0.39 * static_cast<double>(outs);
  return runs;
}

LeagueContext build_league_context(const LeagueTotals& totals) {
  LeagueContext context;
  std::array<uint64_t, kPositionCount> outs{};
  std::array<FieldingRates, kPositionCount> sums{};
  for (const Fielding& f : totals.fielding) {
    // Several entries for one position are added together, so the rates weight them by outs.
    const size_t i = position_index(f.position);
    outs[i] += f.outs;
    sums[i].oaa += f.oaa;
    sums[i].fld += f.fld;
    sums[i].rng += f.rng;
    sums[i].arm += f.arm;
    sums[i].frm += f.frm;
  }
  for (size_t i = 0; i < kPositionCount; ++i) {
    // A position without outs keeps rates of 0, which leaves its raw values unchanged in
    // compute_war.
    if (outs[i] == 0) continue;
    const auto n = static_cast<double>(outs[i]);
    context.fielding_rates[i] = {sums[i].oaa / n, sums[i].fld / n, sums[i].rng / n, sums[i].arm / n,
                                 sums[i].frm / n};
  }

  const Batting& b = totals.batting;
  const Pitching& p = totals.pitching;
  if (b.pa > 0) context.lw_per_pa = linear_weight_runs(b) / b.pa;
  if (b.pa > 0 && p.r > 0) context.run_scale = (static_cast<double>(p.r) / b.pa) / 0.1645;
  if (p.outs > 0) {
    const double outs_made = p.outs;
    context.ra9 = 27.0 * p.r / outs_made;
    context.def_per_out = p.def / outs_made;
    const double raw = 13.0 * p.hr + 3.0 * (static_cast<double>(p.bb) + p.hbp) - 2.0 * p.so;
    // League ERA minus 3 x raw / outs, over one denominator: 400 earned runs, 2700 outs and a raw
    // of 100 give (10800 - 300) / 2700, about 3.89.
    context.fip_constant = (27.0 * p.er - 3.0 * raw) / outs_made;
  }
  return context;
}

WarBreakdown compute_war(const LeagueContext& context, const WarInput& input) {
  WarBreakdown war;
  for (const Fielding& f : input.fielding) {
    const FieldingRates& rate = context.fielding_rates[position_index(f.position)];
    const double outs = f.outs;
    war.fielding += f.fld - outs * rate.fld;
    war.arm += f.arm - outs * rate.arm;
    war.framing += f.frm - outs * rate.frm;
  }
  if (input.fielding.empty()) {
    // Without fielding lines the batting plate appearances stand at the listed position: 300 at
    // catcher give 300 x 9.4 / 600 = 4.7 runs. With lines, each uses its own plate appearances and
    // the listed position is ignored.
    war.positional = input.batting.pa * listed_adjustment(input.position) / 600.0;
  } else {
    for (const Fielding& f : input.fielding)
      war.positional += f.pa * line_adjustment(f.position) / 600.0;
  }

  const Batting& b = input.batting;
  const Pitching& p = input.pitching;
  war.batting = context.run_scale * (linear_weight_runs(b) - context.lw_per_pa * b.pa);
  const double start_share = p.g == 0 ? 0.0 : static_cast<double>(p.gs) / p.g;
  const double league_runs = context.ra9 * p.outs / 27.0;
  // Runs the fielders saved beyond the league rate are added to the runs allowed, so a pitcher
  // gets no credit for a good defense.
  war.pitching = league_runs - ((p.def - p.outs * context.def_per_out) + p.r);
  // Starts earn 0.28 of league runs and relief 0.14, mixed by share: 10 starts in 20 games give
  // 0.21. Batting adds 30 runs per 600 plate appearances.
  war.replacement =
      league_runs * (0.28 * start_share + 0.14 * (1.0 - start_share)) + 30.0 * b.pa / 600.0;
  // A higher-scoring league needs more runs per win: the default ra9 of 6.0 gives about 15.5.
  const double runs_per_win = context.ra9 * 4.0 / 1.55;
  war.war = ((((war.batting + war.fielding) + war.positional) + war.pitching) + war.replacement) /
            runs_per_win;
  return war;
}

}  // namespace engine::stats
