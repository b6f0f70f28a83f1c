#pragma once
// The SQL of a program's money: the books' allocation lines and the reserves. Failures are
// AppError::db.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/budget_lines.hpp"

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

// The program's books, oldest year first. A NULL or non-integer line is a database error.
std::vector<engine::finance::BudgetLines> load_budget_history(db::Connection& connection,
                                                              std::int64_t program_id);

// The development and recruiting lines of the program's books of `year`, or none when those
// books are not open.
std::optional<BudgetSplit> load_allocation(db::Connection& connection, std::int64_t program_id,
                                           std::int64_t year);

// Writes the two allocation lines of the program's books of `year`.
void store_allocation(db::Transaction& transaction, std::int64_t program_id, std::int64_t year,
                      const BudgetSplit& split);

// Sets programs.reserves.
void store_reserves(db::Transaction& transaction, std::int64_t program_id, std::int64_t reserves);

// Sets programs.reserves and programs.university_grant after a year's books.
void store_program_money(db::Transaction& transaction, std::int64_t program_id,
                         std::int64_t reserves, std::int64_t grant);

// programs.university_grant: none until the program's first books.
std::optional<std::int64_t> load_university_grant(db::Connection& connection,
                                                  std::int64_t program_id);

// A new books row: the year, its lines and ticket figures; a second row for the same program
// and year fails through the table's key.
void insert_books(db::Transaction& transaction, std::int64_t program_id,
                  const engine::finance::BudgetLines& lines);

}  // namespace app::budget
