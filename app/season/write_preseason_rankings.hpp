#pragma once
// Freezing the preseason ranking of a new year.
#include "app/db/connection.hpp"

namespace app::season {

// In the preseason of a year without rankings: rates every rostered program's units
// (team_strengths, staff choices for everyone), ranks the programs by power plus 0.04 per
// prestige point above 50 (ties to the lower id) and stores the rows (power without the
// prestige term). Outside the preseason, or when the year has rankings, it does nothing, so
// every caller may call it. Call it outside any transaction: it opens and commits its own, so
// a failure never leaves a partial ranking that would freeze the year. Throws AppError.
void write_preseason_rankings(db::Connection& connection);

}  // namespace app::season
