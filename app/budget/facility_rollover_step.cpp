/*
 * Applies the projects that are due before it looks for neglect, so a facility reopened in `year`
 * already counts as new when ages are judged.
 */
#include "app/budget/facility_rollover_step.hpp"

#include "app/budget/facility_store.hpp"

namespace app::budget {

void facility_rollover(db::Transaction& transaction, std::int64_t year) {
  finish_ready_projects(transaction, year);
  decay_neglected_facilities(transaction, year);
}

}  // namespace app::budget
