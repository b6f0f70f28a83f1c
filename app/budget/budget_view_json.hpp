#pragma once
// The records of the money view as the interface receives them, keys in their fixed order and
// absent values written as null.
#include <span>

#include "app/budget/booster_store.hpp"
#include "app/json.hpp"
#include "engine/finance/budget_lines.hpp"
#include "engine/finance/facility_view.hpp"

namespace app::budget {

// The 21 lines, year first.
Json budget_lines_json(const engine::finance::BudgetLines& lines);

Json facility_view_json(const engine::finance::FacilityView& view);

Json booster_rows_json(std::span<const BoosterListing> boosters);

}  // namespace app::budget
