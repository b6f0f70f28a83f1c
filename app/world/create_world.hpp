#pragma once
// A new world in an empty save: the universe's conferences and programs, a staff and a template
// roster for every program, a pool of unattached coaches, the universe's name and naming in the
// game row, and then the first rosters (seed_rosters). Draws come from the save seed's world and
// profile streams in a fixed order, so the same seed and universe give the same world.
#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/universe/universe.hpp"

namespace app::world {

inline constexpr std::int64_t kNewRosterLimit = 34;
inline constexpr int kPoolCoaches = 150;

// write_world, then seed_rosters. Failures are AppError (database errors as AppError::db); the
// universe must be valid.
void create_world(db::Connection& connection, std::uint64_t seed, std::int32_t start_year,
                  const engine::universe::Universe& universe);

// The world with its template rosters, in one transaction of its own: a failure leaves none of
// it. Ids run from 1 in universe order in an empty save.
void write_world(db::Connection& connection, std::uint64_t seed, std::int32_t start_year,
                 const engine::universe::Universe& universe);

}  // namespace app::world
