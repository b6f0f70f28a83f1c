#pragma once
// Reads of the coaches table. Failures are AppError::db.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace app::world {

// The program's head coach, or none.
std::optional<std::int64_t> head_coach_id(db::Connection& connection, std::int64_t program_id);

}  // namespace app::world
