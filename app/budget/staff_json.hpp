#pragma once
// The staff row as every staff list of the interface receives it.
#include <span>

#include "app/budget/staff_store.hpp"
#include "app/json.hpp"

namespace app::budget {

// An array of objects with the keys id, name, role, recruiting, scouting, development, salary,
// pitches, scouts, picks, dev_change in this order; an empty list gives [].
Json staff_rows_json(std::span<const StaffRow> rows);

}  // namespace app::budget
