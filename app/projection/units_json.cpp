/*
 * Writes a team's units as an array whose order carries the meaning, so a bad value becomes null
 * and is not left out.
 */
#include "app/projection/units_json.hpp"

#include <cmath>

namespace app::projection {
namespace {

// JSON has no form for NaN or infinity.
Json finite_or_null(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

}  // namespace

void write_units_field(Json& object, const engine::projection::TeamUnits& units) {
  object["units"] = Json::array({finite_or_null(units.lineup), finite_or_null(units.defense),
                                 finite_or_null(units.rotation), finite_or_null(units.bullpen)});
}

}  // namespace app::projection
