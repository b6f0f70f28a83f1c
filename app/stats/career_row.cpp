/*
 * Folds seasons into one career row by addition. Both public functions end in add_season: one
 * values a raw line through the LineValuer first, the other passes on a row that already carries
 * its WAR and FIP part. The caller owns the row and must set first on the opening call alone,
 * since that call gives the player, years and minimums their starting values.
 */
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

// Seasons may come in any year order: 2021, 2023, 2022 gives a row from 2021 to 2023 with the
// program of 2023.
void add_season(engine::stats::StatRow& row, bool first, std::int64_t player_id,
                std::int64_t program_id, std::int64_t year, const engine::stats::SeasonBatting& b,
                const engine::stats::SeasonPitching& p, const engine::stats::WarBreakdown& war,
                double fip_part) {
  if (first) {
    row.player_id = player_id;
    row.first_year = row.last_year = year;
    // A career's minimums are fixed at 300 and do not grow with the number of seasons.
    row.min_pa = row.min_outs = 300.0;
  }
  add_counts(row.batting, b);
  add_counts(row.pitching, p);
  add_war(row.war, war);
  row.fip_constant_sum += fip_part;
  row.first_year = std::min(row.first_year, year);
  if (year >= row.last_year) {
    row.last_year = year;
    row.program_id = program_id;
  }
}

}  // namespace

void add_career_line(engine::stats::StatRow& row, bool first,
                     const engine::stats::SeasonStatLine& line, const LineValuer& valuer) {
  add_season(row, first, line.player_id, line.program_id, line.year, line.batting, line.pitching,
             valuer.war(line), valuer.fip_part(line));
}

void add_career_season(engine::stats::StatRow& row, bool first,
                       const engine::stats::StatRow& season) {
  // A season's row covers one year, so its first_year stands for the whole row.
  add_season(row, first, season.player_id, season.program_id, season.first_year, season.batting,
             season.pitching, season.war, season.fip_constant_sum);
}

}  // namespace app::stats
