#pragma once
// Starting a facility project: an upgrade by one level or a renovation of the current level,
// paid in full from the program's reserves and taking effect at a later preseason.
#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/finance/facility_kind.hpp"

namespace app::budget {

// Runs inside the caller's transaction and opens none, so a refusal or a failure leaves
// nothing of the project behind once the caller rolls back. `year` is the season of the open
// books. Refusals (AppError::fixed), checked in this order: "there's nothing to renovate" (a
// renovation at level 0), "already at the top level" (an upgrade from level 5 or more),
// "already under construction" (an open project on the kind), "not enough in reserves"
// (reserves below the cost; equal is enough). Then the project row is written, the reserves
// and the books' projects line are charged, and the boosters who wished for a project on the
// kind have the wish met. The facility itself changes only at the rollover.
void start_facility_project(db::Transaction& transaction, std::int64_t program_id,
                            std::int64_t year, engine::finance::FacilityKind kind, bool renovation);

}  // namespace app::budget
