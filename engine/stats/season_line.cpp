/*
 * Values a player-season against its league: season counts are narrowed to what the WAR formula
 * takes, and fielding runs are set against the league rate at their position.
 */
#include "engine/stats/season_line.hpp"

#include <vector>

namespace engine::stats {

// Works from raw, so a second call gives the same values: raw fld 5.0 over 1000 outs at a rate of
// 0.002 becomes 3.0.
void apply_league_rates(FieldingLine& line, const LeagueContext& context) {
  const FieldingRates& rate = context.fielding_rates[position_index(line.position)];
  const double outs = line.outs;
  line.oaa = line.raw.oaa - outs * rate.oaa;
  line.fld = line.raw.fld - outs * rate.fld;
  line.rng = line.raw.rng - outs * rate.rng;
  line.arm = line.raw.arm - outs * rate.arm;
  line.frm = line.raw.frm - outs * rate.frm;
}

Batting war_batting(const SeasonBatting& b) {
  // Positional: the order must match Batting's fields.
  return {b.pa, b.ab, b.h, b.doubles, b.triples, b.hr, b.bb, b.hbp, b.sb, b.cs};
}

Pitching war_pitching(const SeasonPitching& p) {
  return {p.g, p.gs, p.outs, p.r, p.er, p.hr, p.bb, p.hbp, p.so, p.def};
}

WarBreakdown player_season_war(const LeagueContext* context, int64_t year, int64_t program_id,
                               Position position, const SeasonBatting& batting,
                               const SeasonPitching& pitching,
                               std::span<const FieldingLine> fielding) {
  if (context == nullptr) return {};
  std::vector<Fielding> raw;
  // Raw values go in because compute_war subtracts the league rates itself; the relative ones
  // would lose them twice.
  for (const FieldingLine& line : fielding)
    if (line.year == year && line.program_id == program_id) raw.push_back(line.raw);
  return compute_war(*context, {raw, war_batting(batting), war_pitching(pitching), position});
}

}  // namespace engine::stats
