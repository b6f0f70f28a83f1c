#pragma once
// The new high-school class, generated when the save enters "recruiting" (and once by a new
// save's first-roster simulation): sized from the open roster spots, drawn, starred, stored
// in draw order (ids ascend in draw order), ranked, and recruiting week 1 opened.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::recruiting {

// Runs inside the caller's transaction, so a class is stored whole or not at all.
// Failures: AppError::db (and the damaged-save error of the ranking's class read).
void generate_recruit_class(db::Transaction& transaction, std::uint64_t seed, std::int64_t year);

}  // namespace app::recruiting
