// start_project: the player's program starts building the next level of a facility, paid from
// its reserves. Answers the money view; a finished project may earn an achievement.
#include "app/achievements/evaluate_achievements.hpp"
#include "app/budget/budget_args.hpp"
#include "app/budget/budget_decision.hpp"
#include "app/budget/facility_project.hpp"
#include "app/dispatch/command.hpp"

namespace app::budget {
namespace {

Json start_project(OpenSave& save, const engine::finance::FacilityKind& kind) {
  Json view = run_budget_decision(
      save, [&](db::Transaction& transaction, std::int64_t program, std::int64_t year) {
        start_facility_project(transaction, program, year, kind, false);
      });
  achievements::evaluate_achievements(save);
  return view;
}

const dispatch::Command<"start_project"> start_project_cmd(read_facility_arg, start_project);

}  // namespace
}  // namespace app::budget
