#pragma once
// The first rosters of a new world: the template freshmen give way to a recruit class that the
// recruiting engine signs in a throwaway in-memory copy of the save, the year before the world
// starts, with every program in the computer's hands. Only the signed players come back.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::world {

// Gives every program its facilities, boosters and salaries first (committed at once, and kept
// even if a later step fails). The freshmen replace the template ones in one transaction, so a
// failure there keeps the template freshmen. Failures are AppError; the copy is always dropped.
void seed_rosters(db::Connection& connection, std::uint64_t seed, std::int32_t start_year);

}  // namespace app::world
