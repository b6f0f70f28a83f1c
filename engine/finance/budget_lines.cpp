/*
 * Adds up one year's books by group, passing the lines to add in the first list of saturating_sum
 * and those to take away in the second.
 */
#include "engine/finance/budget_lines.hpp"

#include "engine/saturating.hpp"

namespace engine::finance {

std::int64_t income(const BudgetLines& b) {
  return saturating_sum(
      {b.conference, b.tickets, b.postseason, b.boosters, b.donors, b.camps, b.university});
}

std::int64_t fixed_costs(const BudgetLines& b) {
  return saturating_sum({b.salaries, b.scholarships, b.upkeep, b.travel, b.operations, b.exit_fee});
}

std::int64_t margin(const BudgetLines& b) {
  // One call takes both lists, because subtracting two totals that are already saturated could
  // itself overflow.
  return saturating_sum(
      {b.conference, b.tickets, b.postseason, b.boosters, b.donors, b.camps, b.university},
      {b.salaries, b.scholarships, b.upkeep, b.travel, b.operations, b.exit_fee});
}

std::int64_t reserves_before(std::int64_t reserves_after, const BudgetLines& b) {
  // Undoes the year: 100 left after costs of 30 and income of 50 means 100 + 30 - 50 = 80 before.
  return saturating_sum(
      {reserves_after, b.salaries, b.scholarships, b.upkeep, b.travel, b.operations, b.exit_fee,
       b.development, b.recruiting, b.projects},
      {b.conference, b.tickets, b.postseason, b.boosters, b.donors, b.camps, b.university});
}

}  // namespace engine::finance
