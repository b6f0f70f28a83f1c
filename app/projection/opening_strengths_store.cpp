/*
 * Reads and replaces the single set of team strengths kept for a season's opening. A load asks for
 * one year's rows, while a store empties the table and writes one row per program, all through the
 * caller's transaction.
 */
#include "app/projection/opening_strengths_store.hpp"

#include "app/projection/strengths_rows.hpp"

namespace app::projection {

std::optional<StrengthsMap> load_opening_strengths(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT program_id, lineup, defense, rotation, bullpen FROM opening_strengths "
      "WHERE year = ?1");
  statement->bind(1, year);
  return read_strengths_rows(*statement);
}

void store_opening_strengths(db::Transaction& transaction, std::int64_t year,
                             const StrengthsMap& strengths) {
  db::Connection& connection = transaction.connection();
  // No year is named, so storing the same year twice replaces its set too. The delete and the
  // inserts share the transaction: a rollback brings the old set back.
  connection.cached("DELETE FROM opening_strengths")->run();
  auto insert = connection.cached(
      "INSERT INTO opening_strengths (year, program_id, lineup, defense, rotation, bullpen) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  for (const auto& [program, units] : strengths) {
    insert->reset();
    insert->bind_all(year, program, units.lineup, units.defense, units.rotation, units.bullpen);
    insert->run();
  }
}

}  // namespace app::projection
