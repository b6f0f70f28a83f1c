#include "app/stats/career_row.hpp"

#include <algorithm>

namespace app::stats {
namespace {

void add_counts(engine::stats::SeasonBatting& sum, const engine::stats::SeasonBatting& b) {
  sum.g += b.g, sum.pa += b.pa, sum.ab += b.ab, sum.r += b.r, sum.h += b.h;
  sum.doubles += b.doubles, sum.triples += b.triples, sum.hr += b.hr, sum.rbi += b.rbi;
  sum.bb += b.bb, sum.so += b.so, sum.hbp += b.hbp, sum.sb += b.sb, sum.cs += b.cs;
  sum.sf += b.sf;
}

void add_counts(engine::stats::SeasonPitching& sum, const engine::stats::SeasonPitching& p) {
  sum.g += p.g, sum.gs += p.gs, sum.w += p.w, sum.l += p.l, sum.sv += p.sv, sum.outs += p.outs;
  sum.h += p.h, sum.r += p.r, sum.er += p.er, sum.bb += p.bb, sum.so += p.so, sum.hr += p.hr;
  sum.hbp += p.hbp, sum.def += p.def;
}

void add_war(engine::stats::WarBreakdown& sum, const engine::stats::WarBreakdown& w) {
  sum.batting += w.batting, sum.fielding += w.fielding, sum.positional += w.positional;
  sum.pitching += w.pitching, sum.replacement += w.replacement, sum.war += w.war;
  sum.arm += w.arm, sum.framing += w.framing;
}

}  // namespace

void add_career_line(engine::stats::StatRow& row, bool first,
                     const engine::stats::SeasonStatLine& line, const LineValuer& valuer) {
  if (first) {
    row.player_id = line.player_id;
    row.first_year = row.last_year = line.year;
    row.min_pa = row.min_outs = 300.0;
  }
  add_counts(row.batting, line.batting);
  add_counts(row.pitching, line.pitching);
  add_war(row.war, valuer.war(line));
  row.fip_constant_sum += valuer.fip_part(line);
  row.first_year = std::min(row.first_year, line.year);
  if (line.year >= row.last_year) {
    row.last_year = line.year;
    row.program_id = line.program_id;
  }
}

}  // namespace app::stats
