#pragma once
// The teams' strengths as the regular season opened (table opening_strengths): every program's
// four units, kept for the current year only, from which the opening line is projected. Failures
// are AppError::db.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/projection/project_standings.hpp"

namespace app::projection {

// The strengths the year opened with; none for a year that opened before they were kept.
std::optional<StrengthsMap> load_opening_strengths(db::Connection& connection, std::int64_t year);

// Stores them inside the caller's transaction in place of any earlier year's.
void store_opening_strengths(db::Transaction& transaction, std::int64_t year,
                             const StrengthsMap& strengths);

}  // namespace app::projection
