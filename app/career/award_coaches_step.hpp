#pragma once
// Coach of the year, computed from a year's stored evaluations right after they are written (so
// the coaches and programs are the season's, before the carousel moves anyone), and again by
// the backfill for past years.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::career {

// Replaces the year's coach awards: national ranks 1-5 and conference ranks 1-3 by margin over
// expectation, then score, then coach id. Reads only stored evaluations, seasons and programs.
// Runs inside the caller's transaction.
void award_coaches(db::Transaction& transaction, std::int64_t year);

}  // namespace app::career
