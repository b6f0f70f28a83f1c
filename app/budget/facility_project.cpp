/*
 * Checks and books one facility project, either an upgrade by one level or a renovation. The
 * current level, the open projects and the reserves are read first, and a refusal is thrown from
 * those reads before anything is written. Once all checks pass, the project row, the charge and
 * the boosters' wishes follow in the same transaction.
 */
#include "app/budget/facility_project.hpp"

#include <algorithm>

#include "app/budget/booster_store.hpp"
#include "app/budget/budget_store.hpp"
#include "app/budget/facility_store.hpp"
#include "app/error.hpp"
#include "engine/finance/facility_rules.hpp"

namespace app::budget {

using namespace engine::finance;

void start_facility_project(db::Transaction& transaction, std::int64_t program_id,
                            std::int64_t year, FacilityKind kind, bool renovation) {
  db::Connection& connection = transaction.connection();
  const std::uint8_t level =
      load_facility_levels(connection, program_id)[static_cast<std::size_t>(kind)].level;
  if (renovation && level == 0) throw AppError::fixed("there's nothing to renovate");
  if (!renovation && level >= kTopFacilityLevel) throw AppError::fixed("already at the top level");
  const auto open = load_open_projects(connection, program_id);
  if (std::find(open.begin(), open.end(), kind) != open.end())
    throw AppError::fixed("already under construction");

  // Filled in as a renovation: the target is the present level and the work is ready next year.
  // The upgrade branch overwrites target, cost and ready year.
  NewProject project{program_id, kind, level, 0, year, year + 1, renovation};
  if (renovation) {
    project.cost = renovation_cost(kind, level);
  } else {
    project.to_level = level + 1;
    // The cost is looked up by the level being built, so going from 2 to 3 asks for the cost of
    // level 3.
    project.cost = build_cost(kind, static_cast<std::uint8_t>(level + 1));
    // The building time follows from the cost, so the cost has to be set first.
    project.ready_year = year + upgrade_years(project.cost);
  }
  if (load_reserves(connection, program_id) < project.cost)
    throw AppError::fixed("not enough in reserves");

  insert_project(transaction, project);
  charge_project(transaction, program_id, year, project.cost);
  meet_project_wishes(transaction, program_id, kind, year);
}

}  // namespace app::budget
