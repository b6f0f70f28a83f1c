/*
 * Stores and reads a year's preseason ranking, one row per ranked program. Ratings are kept as
 * whole tenths, and the rank comes from the order in which the rows are handed over.
 */
#include "app/season/preseason_rankings_store.hpp"

#include "app/db/rows.hpp"
#include "engine/numeric.hpp"

namespace app::season {
namespace {

// Scales before rounding, so 71.26 becomes 712.6 and is stored as 713.
std::int64_t tenths(double points) { return engine::round_i64(points * 10); }

}  // namespace

bool has_preseason_rankings(db::Connection& connection, std::int64_t year) {
  auto statement =
      connection.cached("SELECT EXISTS (SELECT 1 FROM preseason_rankings WHERE year = ?1)");
  statement->bind(1, year);
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

// Maps program id to rank; a year without rankings gives an empty map.
std::map<std::int64_t, std::int64_t> load_preseason_ranks(db::Connection& connection,
                                                          std::int64_t year) {
  auto statement =
      connection.cached("SELECT program_id, rank FROM preseason_rankings WHERE year = ?1");
  statement->bind(1, year);
  std::map<std::int64_t, std::int64_t> ranks;
  while (const auto row = db::next_id_pair_row(*statement)) ranks[row->first] = row->second;
  return ranks;
}

void insert_preseason_rankings(db::Transaction& transaction, std::int64_t year,
                               std::span<const engine::season::PreseasonRow> ranked) {
  auto statement = transaction.connection().cached(
      "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, "
      "bullpen) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  // Raised before each use, so the first row gets rank 1. Nothing is sorted here: the caller
  // passes the rows best first, and equal ratings still get different ranks.
  std::int64_t rank = 0;
  for (const auto& row : ranked) {
    statement->reset();
    statement->bind_all(year, row.program_id, ++rank, tenths(row.power), tenths(row.units.lineup),
                        tenths(row.units.defense), tenths(row.units.rotation),
                        tenths(row.units.bullpen));
    statement->run();
  }
}

}  // namespace app::season
