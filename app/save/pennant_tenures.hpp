#pragma once
// The programs the player's coach led in a save and the years he led each, as the stops of his
// coach history give them, for the pennant wall. Reads a save opened read-only of any schema
// version; failures are AppError::db.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"

namespace app::save {

struct Tenure {
  std::int64_t program_id = 0;
  std::int64_t first = 0;  // both inclusive
  std::int64_t last = 0;
};

// Oldest first. A save kept before careers were, or whose player's program has no head coach,
// gives the player's program over every year.
std::vector<Tenure> player_tenures(db::Connection& connection, std::int64_t user_program);

}  // namespace app::save
