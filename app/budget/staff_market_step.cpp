/*
 * Lets the computer programs take turns at releasing and hiring assistants. It first collects a
 * budget for each program that has books for the game year and sorts them by margin. One market
 * list is then loaded and kept in memory for the whole run, and each program's planned moves are
 * written to the database and applied to that list. A program therefore sees the market as the
 * programs before it left it.
 */
#include "app/budget/staff_market_step.hpp"

#include <algorithm>
#include <vector>

#include "app/budget/books_store.hpp"
#include "app/budget/budget_store.hpp"
#include "app/budget/staff_store.hpp"
#include "engine/finance/budget_lines.hpp"
#include "engine/finance/coach_ratings.hpp"
#include "engine/finance/staff_moves.hpp"
#include "engine/persona.hpp"

namespace app::budget {
namespace {

using engine::finance::MarketCoach;

// The cast makes the whole sum floating point, so ratings 50, 60 and 71 give about 60.33 and not
// 60.
double mean_rating(const StaffRow& row) {
  return (static_cast<double>(row.recruiting) + row.scouting + row.development) / 3.0;
}

std::vector<MarketCoach> as_market(const std::vector<StaffRow>& rows) {
  std::vector<MarketCoach> coaches;
  coaches.reserve(rows.size());
  for (const StaffRow& row : rows) coaches.push_back({row.id, mean_rating(row), row.salary});
  return coaches;
}

// Removes the coach from the list and returns him. The id must be in the list, as the search
// result is used without a test for the end.
MarketCoach take(std::vector<MarketCoach>& list, std::int64_t id) {
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const MarketCoach& c) { return c.id == id; });
  MarketCoach coach = *at;
  list.erase(at);
  return coach;
}

}  // namespace

void staff_market_step(db::Transaction& transaction, const save::GameRow& game) {
  db::Connection& connection = transaction.connection();
  std::vector<engine::finance::StaffBudget> budgets;
  for (const BooksProgram& program : load_books_programs(connection)) {
    const std::int64_t id = program.location.id;
    if (game.user_program_id == id) continue;
    const auto history = load_budget_history(connection, id);
    const auto books = std::find_if(history.begin(), history.end(),
                                    [&](const auto& lines) { return lines.year == game.year; });
    if (books == history.end()) continue;
    budgets.push_back(
        {id, engine::finance::margin(*books), engine::parse_persona(program.persona)});
  }
  // The order decides who picks first from the shared market. A stable sort leaves equal margins
  // in the order the programs were loaded.
  std::stable_sort(budgets.begin(), budgets.end(),
                   [](const auto& a, const auto& b) { return a.margin > b.margin; });

  std::vector<MarketCoach> market = as_market(load_free_coaches(connection));
  for (const engine::finance::StaffBudget& budget : budgets) {
    std::vector<MarketCoach> assistants =
        as_market(load_staff(connection, StaffList::Assistants, budget.program_id));
    const engine::finance::StaffMoves moves =
        engine::finance::plan_staff_moves(budget, assistants, market);
    for (std::int64_t id : moves.releases) {
      // release_coach leaves the stored salary alone, so the coach is priced anew in memory. That
      // price is what a later hire writes to his row.
      release_coach(transaction, id);
      MarketCoach coach = take(assistants, id);
      coach.salary = engine::finance::coach_salary(coach.mean, false);
      engine::finance::insert_into_market(market, coach);
    }
    for (std::int64_t id : moves.hires) {
      // Taking him off the list is what keeps a later program from hiring him as well, since
      // hire_assistant doesn't check that the coach is free.
      const MarketCoach coach = take(market, id);
      hire_assistant(transaction, id, budget.program_id, coach.salary);
    }
  }
}

}  // namespace app::budget
