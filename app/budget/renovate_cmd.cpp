// renovate: the player's program renews a worn facility at its level, paid from its reserves.
// Answers the money view.
#include "app/budget/budget_args.hpp"
#include "app/budget/budget_decision.hpp"
#include "app/budget/facility_project.hpp"
#include "app/dispatch/command.hpp"

namespace app::budget {
namespace {

Json renovate(OpenSave& save, const engine::finance::FacilityKind& kind) {
  return run_budget_decision(
      save, [&](db::Transaction& transaction, std::int64_t program, std::int64_t year) {
        start_facility_project(transaction, program, year, kind, true);
      });
}

const dispatch::Command<"renovate"> renovate_cmd(read_facility_arg, renovate);

}  // namespace
}  // namespace app::budget
