#pragma once
// One program's books for one year, and the sums the money rules take of them. Stored lines
// have no bound, so every sum saturates at the 64-bit range instead of wrapping.
#include <cstdint>

namespace engine::finance {

struct BudgetLines {
  std::int64_t year = 0;
  // Income.
  std::int64_t conference = 0;
  std::int64_t tickets = 0;
  std::int64_t postseason = 0;
  std::int64_t boosters = 0;
  std::int64_t donors = 0;
  std::int64_t camps = 0;
  std::int64_t university = 0;
  // Fixed costs.
  std::int64_t salaries = 0;
  std::int64_t scholarships = 0;
  std::int64_t upkeep = 0;
  std::int64_t travel = 0;
  std::int64_t operations = 0;
  std::int64_t exit_fee = 0;
  // Chosen spending.
  std::int64_t development = 0;
  std::int64_t recruiting = 0;
  std::int64_t projects = 0;
  // Ticket figures.
  std::int64_t home_games = 0;
  std::int64_t demand = 0;
  std::int64_t fans = 0;
  std::int64_t ticket_price = 0;  // cents

  friend bool operator==(const BudgetLines&, const BudgetLines&) = default;
};

// Every income line, the university's money included.
std::int64_t income(const BudgetLines& lines);
// The fixed cost lines (not the chosen spending).
std::int64_t fixed_costs(const BudgetLines& lines);
// Income less fixed costs: what the year left for spending.
std::int64_t margin(const BudgetLines& lines);

}  // namespace engine::finance
