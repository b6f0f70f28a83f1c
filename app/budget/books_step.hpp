#pragma once
// The year-end step that opens every program's books for the season just played, when the
// budget phase begins: the free-coach pool is topped up, each program's lines are written and
// its reserves and grant settled, and every computer program makes its spending plan.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::budget {

// The free-coach pool never falls below this many coaches after the step.
inline constexpr std::int64_t kFreeCoachPool = 150;

// Runs inside the caller's transaction and opens none; the first failure is thrown and the
// caller's rollback leaves nothing of the step behind.
void open_new_books(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::budget
