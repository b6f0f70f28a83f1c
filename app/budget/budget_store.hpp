#pragma once
// The SQL of a program's money: the books' allocation lines and the reserves. Failures are
// AppError::db.
#include <cstdint>
#include <map>

#include "app/db/connection.hpp"

namespace app::budget {

// The development and recruiting money of a program's latest books.
struct BudgetSplit {
  std::int64_t development = 0;
  std::int64_t recruiting = 0;

  friend bool operator==(const BudgetSplit&, const BudgetSplit&) = default;
};

// The split of the program's books with the greatest year, whatever the game year;
// (0, 0) for a program without books.
BudgetSplit program_budget_split(db::Connection& connection, std::int64_t program_id);

// Program id -> its recruiting line in the books of `year`; programs without books are absent.
std::map<std::int64_t, std::int64_t> load_recruiting_budgets(db::Connection& connection,
                                                             std::int64_t year);

// programs.reserves of the program; a program without a row is a database error.
std::int64_t load_reserves(db::Connection& connection, std::int64_t program_id);

// Pays a project: the reserves lose `cost` and the projects line of the program's books of
// `year` gains it (nothing when those books are not open).
void charge_project(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                    std::int64_t cost);

}  // namespace app::budget
