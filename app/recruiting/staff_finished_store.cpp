/*
 * Stores one row per finished week, so that a row's presence is the whole answer, and clears out
 * older years while marking.
 */
#include "app/recruiting/staff_finished_store.hpp"

namespace app::recruiting {

bool staff_finished(db::Connection& connection, std::int64_t year, std::int64_t week) {
  auto statement =
      connection.cached("SELECT 1 FROM staff_finished_weeks WHERE year = ?1 AND week = ?2");
  statement->bind_all(year, week);
  return statement->step();
}

void mark_staff_finished(db::Transaction& transaction, std::int64_t year, std::int64_t week) {
  db::Connection& connection = transaction.connection();
  // Other weeks of the same year stay marked.
  auto earlier = connection.cached("DELETE FROM staff_finished_weeks WHERE year < ?1");
  earlier->bind(1, year);
  earlier->run();
  // OR IGNORE lets a mark that is already there pass without an error.
  auto insert =
      connection.cached("INSERT OR IGNORE INTO staff_finished_weeks (year, week) VALUES (?1, ?2)");
  insert->bind_all(year, week);
  insert->run();
}

}  // namespace app::recruiting
