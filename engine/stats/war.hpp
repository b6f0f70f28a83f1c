#pragma once
// Wins above replacement: a year's league context built from its totals, and a player-season
// valued against it. One formula serves hitters and pitchers: batting, fielding, positional,
// pitching and replacement runs, divided by runs per win from the league's run environment.
#include <array>
#include <span>

#include "engine/position.hpp"
#include "engine/stats/league_totals.hpp"

namespace engine::stats {

// League values per defensive out at one position.
struct FieldingRates {
  double oaa = 0.0;
  double fld = 0.0;
  double rng = 0.0;
  double arm = 0.0;
  double frm = 0.0;
  bool operator==(const FieldingRates&) const = default;
};

struct LeagueContext {
  double lw_per_pa = 0.0;     // linear-weight runs per plate appearance
  double run_scale = 1.0;     // league runs per PA over 0.1645
  double ra9 = 6.0;           // runs allowed per 27 outs
  double def_per_out = 0.0;   // pitching def per out
  double fip_constant = 0.0;  // league ERA minus raw FIP; not used by compute_war
  std::array<FieldingRates, kPositionCount> fielding_rates{};  // by position index
  bool operator==(const LeagueContext&) const = default;
};

// The player side of one valuation; fielding holds his raw values by position.
struct WarInput {
  std::span<const Fielding> fielding;
  Batting batting;
  Pitching pitching;
  Position position = Position::DesignatedHitter;
};

// Runs, except war (wins).
struct WarBreakdown {
  double batting = 0.0;
  double fielding = 0.0;
  double positional = 0.0;
  double pitching = 0.0;
  double replacement = 0.0;
  double war = 0.0;
  double arm = 0.0;
  double framing = 0.0;
  bool operator==(const WarBreakdown&) const = default;
};

// Linear-weight runs of a batting line; negative singles or outs count as 0.
double linear_weight_runs(const Batting& batting);

LeagueContext build_league_context(const LeagueTotals& totals);

WarBreakdown compute_war(const LeagueContext& context, const WarInput& input);

}  // namespace engine::stats
