/*
 * Stores and reads back projection odds, pruning the table as part of every write. Both store
 * functions share one helper and differ only in who owns the transaction. A load that finds
 * nothing returns an empty map, which is also what a mismatch of strengths looks like to the
 * caller.
 */
#include "app/projection/standings_odds_store.hpp"

#include "app/db/memo_write.hpp"
#include "app/db/rows.hpp"

namespace app::projection {
namespace {

// Several statements that only make sense together, so it must run inside a transaction: a failure
// after the deletes would otherwise leave the old rows gone and the new ones incomplete.
void write_odds_rows(db::Connection& connection, std::int64_t year, std::int64_t played,
                     std::int64_t strengths, const OddsMap& odds) {
  auto earlier = connection.cached("DELETE FROM standings_odds WHERE year < ?1");
  earlier->bind(1, year);
  earlier->run();
  // Rows of other strengths must not outlive the new line, also of a program it lacks.
  auto replaced = connection.cached("DELETE FROM standings_odds WHERE year = ?1 AND played = ?2");
  replaced->bind_all(year, played);
  replaced->run();
  auto insert = connection.cached(
      "INSERT INTO standings_odds (year, played, program_id, conf_title, field, cws, strengths) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  for (const auto& [program, row] : odds) {
    // The one statement serves every program, so it is reset before each new set of values is
    // bound.
    insert->reset();
    insert->bind_all(year, played, program, row.conf_title, row.field, row.cws, strengths);
    insert->run();
  }
  // Runs after the insert so that the new count takes part: with 40 and 41 stored and 42 written,
  // 40 goes. DISTINCT is needed because a count has one row per program. The opening line's -1 is
  // kept out of both conditions, so it is neither deleted nor takes one of the two places.
  auto older = connection.cached(
      "DELETE FROM standings_odds WHERE year = ?1 AND played >= 0 AND played NOT IN "
      "(SELECT DISTINCT played FROM standings_odds WHERE year = ?1 AND played >= 0 "
      "ORDER BY played DESC LIMIT 2)");
  older->bind(1, year);
  older->run();
}

}  // namespace

OddsMap load_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played,
                         std::optional<std::int64_t> strengths) {
  // A null ?3 switches the strengths condition off, so rows of any strengths match.
  auto statement = connection.cached(
      "SELECT program_id, conf_title, field, cws FROM standings_odds "
      "WHERE year = ?1 AND played = ?2 AND (?3 IS NULL OR strengths = ?3)");
  statement->bind_all(year, played, strengths);
  OddsMap odds;
  while (statement->step())
    odds[db::strict_int(*statement, 0)] = {db::strict_real(*statement, 1),
                                           db::strict_real(*statement, 2),
                                           db::strict_real(*statement, 3)};
  return odds;
}

void store_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played,
                       std::int64_t strengths, const OddsMap& odds) {
  // The odds are worked out from the save, so what was kept for it stays kept.
  db::write_keeping_values(connection, [&] {
    db::Transaction transaction(connection);
    write_odds_rows(connection, year, played, strengths, odds);
    transaction.commit();
  });
}

void store_cached_odds(db::Transaction& transaction, std::int64_t year, std::int64_t played,
                       std::int64_t strengths, const OddsMap& odds) {
  write_odds_rows(transaction.connection(), year, played, strengths, odds);
}

}  // namespace app::projection
