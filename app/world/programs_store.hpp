#pragma once
// Reads of the programs table shared by several areas.
#include <cstdint>
#include <map>
#include <string>

#include "app/db/connection.hpp"

namespace app::world {

// Program id -> school, every program. Failures: AppError::db.
std::map<std::int64_t, std::string> load_program_schools(db::Connection& connection);

}  // namespace app::world
