// hire_coach: a free coach joins the player's staff as an assistant at his asking salary.
// Answers the money view.
#include "app/budget/budget_decision.hpp"
#include "app/budget/staff_store.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "engine/finance/coach_ratings.hpp"

namespace app::budget {
namespace {

// Counts assistants alone; the head coach takes none of these places.
constexpr std::int64_t kMostAssistants = 5;

Json hire_coach(OpenSave& save, const std::int64_t& coach_id) {
  return run_budget_decision(
      save, [&](db::Transaction& transaction, std::int64_t program, std::int64_t) {
        db::Connection& connection = transaction.connection();
        // Tested before the hire, so a program with 4 assistants may take a fifth and one with 5
        // is refused.
        if (count_assistants(connection, program) >= kMostAssistants)
          throw AppError::fixed("your staff is full");
        // The salary is worked out from the stored ratings and isn't taken from the command's
        // argument. An unknown id has no mean, and its 0 is never stored, because hire_free_coach
        // then matches no row and the refusal below is thrown.
        const auto mean = coach_mean_rating(connection, coach_id);
        const std::int64_t salary = mean ? engine::finance::coach_salary(*mean, false) : 0;
        if (!hire_free_coach(transaction, coach_id, program, salary))
          throw AppError::fixed("that coach isn't available");
      });
}

const dispatch::Command<"hire_coach"> hire_coach_cmd(dispatch::argument<std::int64_t>("coachId"),
                                                     hire_coach);

}  // namespace
}  // namespace app::budget
