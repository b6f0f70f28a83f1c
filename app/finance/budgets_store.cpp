/*
 * Reads one year's recruiting amounts from the budgets table into a map by program id; a later row
 * for the same program would replace an earlier one.
 */
#include "app/finance/budgets_store.hpp"

#include "app/db/rows.hpp"

namespace app::finance {

std::map<std::int64_t, std::int64_t> load_recruiting_budgets(db::Connection& connection,
                                                             std::int64_t year) {
  auto rows = connection.cached("SELECT program_id, recruiting FROM budgets WHERE year = ?1");
  rows->bind(1, year);
  std::map<std::int64_t, std::int64_t> budgets;
  while (auto row = db::next_id_pair_row(*rows)) budgets[row->first] = row->second;
  return budgets;
}

}  // namespace app::finance
