#pragma once
// The recruit_favorites table: the recruits the player marked. Failures are AppError::db.
#include "app/db/connection.hpp"

namespace app::recruiting {

// Every favourite goes: they belong to the player, not to a program, and are dropped when he
// changes programs. Inside the caller's transaction.
void clear_recruit_favorites(db::Transaction& transaction);

}  // namespace app::recruiting
