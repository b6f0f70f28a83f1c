/*
 * Sums each program's batting and pitching for a year into TeamTotals. load_team_totals takes the
 * stored program days first and turns to the box lines only when the year has none;
 * kept_team_totals wraps that load so that callers share one result. Both sources go through
 * read_batting and read_pitching, which go by column position. The SELECT lists and the field
 * lists of those helpers must therefore change together.
 */
#include "app/results/team_totals_store.hpp"

#include <string_view>

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"

namespace app::results {
namespace {

using engine::season::TeamTotals;
using TotalsByProgram = std::unordered_map<std::int64_t, TeamTotals>;

double sum(const db::Statement& row, int column) {
  return static_cast<double>(db::strict_int(row, column));
}

// games, ab, h, doubles, triples, hr, bb, hbp, sf, sb, r, po, a, e from column `first` on.
void read_batting(const db::Statement& row, int first, TeamTotals& t) {
  // Each pointer takes the next column, so with `first` = 1 `games` reads column 1 and `e` column
  // 14. Reordering this list without the queries would put sums in the wrong fields.
  for (double* field : {&t.games, &t.ab, &t.h, &t.doubles, &t.triples, &t.hr, &t.bb, &t.hbp, &t.sf,
                        &t.sb, &t.r, &t.po, &t.a, &t.e})
    *field = sum(row, first++);
}

// The pitchers' outs, h, r, er, bb, so, hr from column `first` on.
void read_pitching(const db::Statement& row, int first, TeamTotals& t) {
  for (double* field :
       {&t.outs, &t.hits_allowed, &t.runs_allowed, &t.er, &t.walks_allowed, &t.so, &t.hr_allowed})
    *field = sum(row, first++);
}

// From the stored program days: one row a program and day.
TotalsByProgram stored_team_totals(db::Connection& connection, std::int64_t year) {
  TotalsByProgram totals;
  auto days = connection.cached(
      "SELECT program_id, SUM(games), SUM(ab), SUM(h), SUM(doubles), SUM(triples), SUM(hr), "
      "SUM(bb), SUM(hbp), SUM(sf), SUM(sb), SUM(r), SUM(po), SUM(a), SUM(e), SUM(p_outs), "
      "SUM(p_h), SUM(p_r), SUM(p_er), SUM(p_bb), SUM(p_so), SUM(p_hr) FROM program_days "
      "WHERE year = ?1 GROUP BY program_id");
  days->bind(1, year);
  while (days->step()) {
    TeamTotals& t = totals[db::strict_int(*days, 0)];
    read_batting(*days, 1, t);
    // Column 0 is the program and 1 to 14 are the batting sums, so the seven pitching sums fill 15
    // to 21.
    read_pitching(*days, 15, t);
  }
  return totals;
}

}  // namespace

TotalsByProgram load_team_totals(db::Connection& connection, std::int64_t year) {
  auto stored = stored_team_totals(connection, year);
  // The sources are never mixed: a single program_days row for the year is enough for the whole
  // result to come from that table.
  if (!stored.empty()) return stored;
  return team_totals_from_lines(connection, year);
}

namespace {
// An empty type used only as a template argument, to tell this kept value apart.
struct KeptTeamTotals {};
// Every table load_team_totals reads, the box lines and their games included.
constexpr std::string_view kTotalsTables[] = {"program_days", "batting_lines", "pitching_lines",
                                              "games"};
}  // namespace

// The result is shared and const; holding the pointer keeps the totals alive for a caller that
// refers into them. A table newly read by load_team_totals has to be added to kTotalsTables, or
// writes to it would leave old totals in use.
std::shared_ptr<const TotalsByProgram> kept_team_totals(db::Connection& connection,
                                                        std::int64_t year) {
  return db::kept_value_of_tables<KeptTeamTotals, TotalsByProgram>(
      connection, kTotalsTables, year, [&] { return load_team_totals(connection, year); });
}

// Batting and pitching are summed by separate queries, since joining the two line tables would
// repeat rows and inflate the sums. Both passes fill the same map, and the first one to meet a
// program creates its entry. COUNT(DISTINCT) makes nine batting lines of one game count as one
// game.
TotalsByProgram team_totals_from_lines(db::Connection& connection, std::int64_t year) {
  TotalsByProgram totals;
  auto batting = connection.cached(
      "SELECT b.program_id, COUNT(DISTINCT b.game_id), SUM(b.ab), SUM(b.h), SUM(b.doubles), "
      "SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf), SUM(b.sb), SUM(b.r), "
      "SUM(b.po), SUM(b.a), SUM(b.e) FROM batting_lines b JOIN games g ON g.id = b.game_id "
      "WHERE g.year = ?1 GROUP BY b.program_id");
  batting->bind(1, year);
  while (batting->step()) read_batting(*batting, 1, totals[db::strict_int(*batting, 0)]);
  auto pitching = connection.cached(
      "SELECT p.program_id, SUM(p.outs), SUM(p.h), SUM(p.r), SUM(p.er), SUM(p.bb), SUM(p.so), "
      "SUM(p.hr) FROM pitching_lines p JOIN games g ON g.id = p.game_id WHERE g.year = ?1 "
      "GROUP BY p.program_id");
  pitching->bind(1, year);
  while (pitching->step()) read_pitching(*pitching, 1, totals[db::strict_int(*pitching, 0)]);
  return totals;
}

}  // namespace app::results
