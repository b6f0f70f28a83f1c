// fire_coach: one of the player's assistants leaves the staff for the market. Answers the money
// view.
#include "app/budget/budget_decision.hpp"
#include "app/budget/staff_store.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"

namespace app::budget {
namespace {

Json fire_coach(OpenSave& save, const std::int64_t& coach_id) {
  return run_budget_decision(save,
                             [&](db::Transaction& transaction, std::int64_t program, std::int64_t) {
                               if (!release_assistant(transaction, coach_id, program))
                                 throw AppError::fixed("that coach isn't one of your assistants");
                             });
}

const dispatch::Command<"fire_coach"> fire_coach_cmd(dispatch::argument<std::int64_t>("coachId"),
                                                     fire_coach);

}  // namespace
}  // namespace app::budget
