#include "app/budget/budget_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::budget {

BudgetSplit program_budget_split(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached(
      "SELECT development, recruiting FROM budgets WHERE program_id = ?1 ORDER BY year DESC "
      "LIMIT 1");
  statement->bind(1, program_id);
  if (!statement->step()) return {};
  return {db::strict_int(*statement, 0), db::strict_int(*statement, 1)};
}

std::map<std::int64_t, std::int64_t> load_recruiting_budgets(db::Connection& connection,
                                                             std::int64_t year) {
  auto rows = connection.cached("SELECT program_id, recruiting FROM budgets WHERE year = ?1");
  rows->bind(1, year);
  std::map<std::int64_t, std::int64_t> budgets;
  while (auto row = db::next_id_pair_row(*rows)) budgets[row->first] = row->second;
  return budgets;
}

std::int64_t load_reserves(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached("SELECT reserves FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::db("query returned no rows");
  return db::strict_int(*statement, 0);
}

void charge_project(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                    std::int64_t cost) {
  db::Connection& connection = transaction.connection();
  auto reserves = connection.cached("UPDATE programs SET reserves = reserves - ?2 WHERE id = ?1");
  reserves->bind_all(program_id, cost);
  reserves->run();
  auto books = connection.cached(
      "UPDATE budgets SET projects = projects + ?3 WHERE program_id = ?1 AND year = ?2");
  books->bind_all(program_id, year, cost);
  books->run();
}

}  // namespace app::budget
