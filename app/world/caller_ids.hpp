#pragma once
// Ids a caller names in a command's arguments. An id that names no row is the caller's mistake:
// it is refused in plain words, which the log leaves out, before a reader that expects the row
// would call the save damaged.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::world {

// AppError::fixed("no such program") unless a program has this id.
void require_program_id(db::Connection& connection, std::int64_t program_id);

// AppError::fixed("no such player") unless a player (a recruit included) has this id.
void require_player_id(db::Connection& connection, std::int64_t player_id);

// AppError::fixed("no such recruit") unless a player (recruits are players) has this id.
void require_recruit_id(db::Connection& connection, std::int64_t recruit_id);

}  // namespace app::world
