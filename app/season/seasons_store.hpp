#pragma once
// Reads of the seasons table (one row per program and closed season). Failures are
// AppError::db.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::season {

// The earliest closed season, or `current_year` when no season has closed yet.
std::int64_t first_season_year(db::Connection& connection, std::int64_t current_year);

}  // namespace app::season
