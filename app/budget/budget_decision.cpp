#include "app/budget/budget_decision.hpp"

#include "app/budget/budget_view.hpp"
#include "app/error.hpp"

namespace app::budget {

Json run_budget_decision(OpenSave& save, const BudgetWork& work) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (game.phase != engine::Phase::ProgramInvestment)
    throw AppError::fixed("budget decisions are made in the budget phase");
  const std::int64_t program = save::require_program(game);
  db::Transaction transaction(save.connection);
  work(transaction, program, game.year);
  // Read before the commit: once the change is committed, the reply cannot turn into an error.
  Json view = budget_view(save.connection, game);
  transaction.commit();
  return view;
}

}  // namespace app::budget
