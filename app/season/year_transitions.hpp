#pragma once
// The year's calendar: the steps that run when advance leaves one phase and enters the next.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/phase.hpp"

namespace app::season {

// Runs the steps of leaving the game row's phase and entering `next`, in order, inside
// advance's transaction. `game` is the row as loaded before the phase changed: its year is the
// one being left. The first failure ends the transition.
void run_transition(db::Transaction& transaction, const save::GameRow& game, engine::Phase next);

}  // namespace app::season
