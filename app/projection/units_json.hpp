#pragma once
// How replies write a team's four unit ratings: the member "units" as [lineup, defense,
// rotation, bullpen]; a value that is not finite is null.
#include "app/json.hpp"
#include "engine/projection/team_units.hpp"

namespace app::projection {

// Appends "units" to `object` (null becomes an object).
void write_units_field(Json& object, const engine::projection::TeamUnits& units);

}  // namespace app::projection
