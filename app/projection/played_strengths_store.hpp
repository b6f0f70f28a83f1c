#pragma once
// The teams' strengths the regular season's days were played with (table played_strengths): a
// set per day from which it held, every program's four units, kept for the current year only.
// Failures are AppError::db.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/projection/project_standings.hpp"

namespace app::projection {

// The set the last of the days before `day` was played with; none when no set is kept that
// early (a year played before sets were kept, or no day played yet).
std::optional<StrengthsMap> load_played_strengths(db::Connection& connection, std::int64_t year,
                                                  std::int64_t day);

// Inside the caller's transaction: `strengths` are played with from `day` on, kept unless they
// are the year's latest set already (in place of a set kept for that same day). Earlier years'
// sets are dropped.
void keep_played_strengths(db::Transaction& transaction, std::int64_t year, std::int64_t day,
                           const StrengthsMap& strengths);

}  // namespace app::projection
