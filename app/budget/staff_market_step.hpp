#pragma once
// The year-end step that lets every computer program review its assistants when the budget
// phase ends: programs in the red shed their best paid, programs in the black hire and may
// swap their weakest assistant, all from one shared market of free coaches.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::budget {

// Runs inside the caller's transaction and opens none. Programs are served by margin, highest
// first (equal margins by id); a program without books of the game year is skipped, and the
// player's program is never touched.
void staff_market_step(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::budget
