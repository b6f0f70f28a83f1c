#pragma once
// Facilities, personas, reserves, boosters and staff salaries for a save that has no facility at
// all: a new world's first rosters, or a save from before facilities existed.
#include "app/db/connection.hpp"

namespace app::budget {

// Does nothing once any facility exists. Otherwise every program, in id order, draws its start
// from one generator of the save seed, and every coach is paid by his ratings; all of it in one
// transaction. Failures are AppError (database errors as AppError::db).
void ensure_facilities(db::Connection& connection);

}  // namespace app::budget
