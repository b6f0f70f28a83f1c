#pragma once
// League totals by year: summed from the season tables for a closed year and kept in
// league_years once the year is closed (the year in play's come from league_days_store).
#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/position.hpp"
#include "engine/stats/league_totals.hpp"

namespace app::stats {

using TotalsByYear = std::map<std::int64_t, engine::stats::LeagueTotals>;

// One row of the fielding query layout (15 columns): position, player_id, year, program_id,
// g, pa, outs, po, a, e (NULL counts read as 0), oaa, fld, rng, arm, frm (thousandths, NULL 0).
struct FieldingRow {
  engine::Position position = engine::Position::C;
  std::int64_t player_id = 0;
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::uint32_t g = 0;
  std::uint32_t pa = 0;
  std::uint32_t outs = 0;
  std::uint32_t po = 0;
  std::uint32_t a = 0;
  std::uint32_t e = 0;
  double oaa = 0.0;
  double fld = 0.0;
  double rng = 0.0;
  double arm = 0.0;
  double frm = 0.0;

  engine::stats::Fielding fielding() const { return {position, pa, outs, oaa, fld, rng, arm, frm}; }
};

// Runs a bound totals query (21 columns: year, the ten batting counts, the nine pitching
// counts, def in thousandths; NULL reads as 0) and adds each row into its year's entry.
void add_totals_rows(db::Statement& query, TotalsByYear& totals);

// Runs a bound fielding query; a position text that is no position is a damaged save.
std::vector<FieldingRow> read_fielding_rows(db::Statement& query);

// One year's totals from a bound totals query and a fielding query, each taking the year as ?1:
// the totals query's row of that year (zeros without one), then the fielding rows in order.
engine::stats::LeagueTotals read_year_totals(db::Connection& connection, const char* totals_sql,
                                             const char* fielding_sql, std::int64_t year);

// The totals of a closed year from player_seasons and player_fielding; fielding in code-text
// order of the positions.
engine::stats::LeagueTotals closed_year_totals(db::Connection& connection, std::int64_t year);

// Every stored year's totals; a text that does not read back is a damaged save.
TotalsByYear load_stored_totals(db::Connection& connection);

// Stores (or replaces) a closed year's totals.
void write_league_year(db::Transaction& transaction, std::int64_t year,
                       const engine::stats::LeagueTotals& totals);

}  // namespace app::stats
