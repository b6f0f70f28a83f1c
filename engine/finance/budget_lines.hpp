#pragma once
// One program's books for one year, and the sums the money rules take of them. Stored lines
// have no bound, so every sum saturates at the 64-bit range instead of wrapping.
#include <array>
#include <cstdint>
#include <string_view>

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

// Each line's stored and exchanged name with its member, in the order above.
struct BudgetLineField {
  std::string_view name;
  std::int64_t BudgetLines::*member;
};
inline constexpr std::array<BudgetLineField, 21> kBudgetLineFields = {{
    {"year", &BudgetLines::year},
    {"conference", &BudgetLines::conference},
    {"tickets", &BudgetLines::tickets},
    {"postseason", &BudgetLines::postseason},
    {"boosters", &BudgetLines::boosters},
    {"donors", &BudgetLines::donors},
    {"camps", &BudgetLines::camps},
    {"university", &BudgetLines::university},
    {"salaries", &BudgetLines::salaries},
    {"scholarships", &BudgetLines::scholarships},
    {"upkeep", &BudgetLines::upkeep},
    {"travel", &BudgetLines::travel},
    {"operations", &BudgetLines::operations},
    {"exit_fee", &BudgetLines::exit_fee},
    {"development", &BudgetLines::development},
    {"recruiting", &BudgetLines::recruiting},
    {"projects", &BudgetLines::projects},
    {"home_games", &BudgetLines::home_games},
    {"demand", &BudgetLines::demand},
    {"fans", &BudgetLines::fans},
    {"ticket_price", &BudgetLines::ticket_price},
}};

// Every income line, the university's money included.
std::int64_t income(const BudgetLines& lines);
// The fixed cost lines (not the chosen spending).
std::int64_t fixed_costs(const BudgetLines& lines);
// Income less fixed costs: what the year left for spending.
std::int64_t margin(const BudgetLines& lines);

// The reserves before the year's books, from those after them: every cost line (the chosen
// spending included) added back and the income taken away.
std::int64_t reserves_before(std::int64_t reserves_after, const BudgetLines& lines);

}  // namespace engine::finance
