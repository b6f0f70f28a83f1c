#pragma once
// Reads of the seasons table (one row per program and closed season). Failures are
// AppError::db.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"

namespace app::season {

// The earliest closed season; none before the first close.
std::optional<std::int64_t> first_season_year(db::Connection& connection);

// The earliest closed season, or `current_year` when no season has closed yet.
std::int64_t first_season_year(db::Connection& connection, std::int64_t current_year);

// The latest closed season; none before the first close.
std::optional<std::int64_t> latest_season_year(db::Connection& connection);

// Every closed season's year, ascending.
std::vector<std::int64_t> season_years(db::Connection& connection);

// The conference a program played `year`'s season in; none without a season row.
std::optional<std::int64_t> season_conference(db::Connection& connection, std::int64_t program_id,
                                              std::int64_t year);

}  // namespace app::season
