#pragma once
// The recruiting weeks the player's staff finished for him (table staff_finished_weeks): after
// the automatic week, what the staff left is its choice, so there is nothing more for it to do
// that week. Failures are AppError::db.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::recruiting {

bool staff_finished(db::Connection& connection, std::int64_t year, std::int64_t week);

// Records (year, week) inside the caller's transaction; the marks of earlier years go.
void mark_staff_finished(db::Transaction& transaction, std::int64_t year, std::int64_t week);

}  // namespace app::recruiting
