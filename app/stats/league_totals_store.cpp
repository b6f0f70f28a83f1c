/*
 * Turns database rows into league totals and stores the totals of closed years. read_year_totals
 * runs a pair of queries, one for batting and pitching and one for fielding, and serves both
 * closed years and the year in play, whose SQL is passed in from elsewhere. The row readers go by
 * column number, so each query given to them must keep their layout. Stored totals skip the
 * summing: they are parsed from the text that write_league_year saved.
 */
#include "app/stats/league_totals_store.hpp"

#include <array>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {
namespace {

// GROUP BY means a year without player rows gives no row at all, which read_year_totals turns into
// default totals.
constexpr const char* kClosedTotalsSql =
    "SELECT year, SUM(pa), SUM(ab), SUM(h), SUM(doubles), SUM(triples), SUM(hr), SUM(bb), "
    "SUM(hbp), SUM(sb), SUM(cs), SUM(p_g), SUM(p_gs), SUM(p_outs), SUM(p_r), SUM(p_er), "
    "SUM(p_hr), SUM(p_bb), SUM(p_hbp), SUM(p_so), SUM(p_def) "
    "FROM player_seasons WHERE year = ?1 GROUP BY year";

// The zeros fill the places of player, program, games, putouts, assists and errors, which
// read_fielding_rows expects but a league sum by position doesn't use.
constexpr const char* kClosedFieldingSql =
    "SELECT position, 0, year, 0, 0, SUM(pa), SUM(outs), 0, 0, 0, SUM(oaa), SUM(fld), "
    "SUM(rng), SUM(arm), SUM(frm) FROM player_fielding WHERE year = ?1 "
    "GROUP BY position ORDER BY position";

}  // namespace

// Expects the year in column 0, ten batting counts in 1 to 10, nine pitching counts in 11 to 19
// and p_def in thousandths in 20. Rows are added to the year's entry, so several rows for one year
// sum up, and a map that already holds the year is not reset.
void add_totals_rows(db::Statement& query, TotalsByYear& totals) {
  while (query.step()) {
    engine::stats::LeagueTotals& entry = totals[db::strict_int(query, 0)];
    engine::stats::Batting b;
    const std::array batting = {&b.pa, &b.ab, &b.h,   &b.doubles, &b.triples,
                                &b.hr, &b.bb, &b.hbp, &b.sb,      &b.cs};
    for (std::size_t i = 0; i < batting.size(); ++i)
      *batting[i] = read_count_or_zero(query, 1 + static_cast<int>(i));
    engine::stats::Pitching p;
    const std::array pitching = {&p.g, &p.gs, &p.outs, &p.r, &p.er, &p.hr, &p.bb, &p.hbp, &p.so};
    for (std::size_t i = 0; i < pitching.size(); ++i)
      *pitching[i] = read_count_or_zero(query, 11 + static_cast<int>(i));
    p.def = read_thousandths_or_zero(query, 20);
    engine::stats::add_batting(entry.batting, b);
    engine::stats::add_pitching(entry.pitching, p);
  }
}

// Expects position, player, year and program in columns 0 to 3, six counts in 4 to 9 and five run
// values in thousandths in 10 to 14. The rows keep the query's order.
std::vector<FieldingRow> read_fielding_rows(db::Statement& query) {
  std::vector<FieldingRow> rows;
  while (query.step()) {
    FieldingRow row;
    row.position = save::read_position(db::strict_text(query, 0));
    row.player_id = db::strict_int(query, 1);
    row.year = db::strict_int(query, 2);
    row.program_id = db::strict_int(query, 3);
    const std::array counts = {&row.g, &row.pa, &row.outs, &row.po, &row.a, &row.e};
    for (std::size_t i = 0; i < counts.size(); ++i)
      *counts[i] = read_count_or_zero(query, 4 + static_cast<int>(i));
    const std::array values = {&row.oaa, &row.fld, &row.rng, &row.arm, &row.frm};
    for (std::size_t i = 0; i < values.size(); ++i)
      *values[i] = read_thousandths_or_zero(query, 10 + static_cast<int>(i));
    rows.push_back(row);
  }
  return rows;
}

engine::stats::LeagueTotals read_year_totals(db::Connection& connection, const char* totals_sql,
                                             const char* fielding_sql, std::int64_t year) {
  TotalsByYear sums;
  {
    auto query = connection.cached(totals_sql);
    query->bind(1, year);
    add_totals_rows(*query, sums);
  }
  // Indexing creates the entry when the query gave no row, so the caller gets empty totals rather
  // than an error.
  engine::stats::LeagueTotals totals = sums[year];
  auto query = connection.cached(fielding_sql);
  query->bind(1, year);
  // Fielding is appended in the order the query returns, so the SQL's ORDER BY position sets the
  // order of the result.
  for (const FieldingRow& row : read_fielding_rows(*query))
    totals.fielding.push_back(row.fielding());
  return totals;
}

engine::stats::LeagueTotals closed_year_totals(db::Connection& connection, std::int64_t year) {
  return read_year_totals(connection, kClosedTotalsSql, kClosedFieldingSql, year);
}

TotalsByYear load_stored_totals(db::Connection& connection) {
  TotalsByYear totals;
  auto query = connection.cached("SELECT year, totals FROM league_years");
  while (query->step()) {
    const std::int64_t year = db::strict_int(*query, 0);
    const std::string text = db::strict_text(*query, 1);
    // Text that doesn't parse is reported as a damaged save, so callers need not know the engine's
    // own error type.
    try {
      totals[year] = engine::stats::parse_league_totals(text);
    } catch (const engine::JsonReadError& error) {
      throw AppError::damaged(error.what());
    }
  }
  return totals;
}

void write_league_year(db::Transaction& transaction, std::int64_t year,
                       const engine::stats::LeagueTotals& totals) {
  // Replaces the stored row when the year conflicts with one already there, so closing figures can
  // be written again.
  auto insert = transaction.connection().cached(
      "INSERT OR REPLACE INTO league_years (year, totals) VALUES (?1, ?2)");
  insert->bind(1, year).bind(2, engine::stats::serialize_league_totals(totals));
  insert->run();
}

}  // namespace app::stats
