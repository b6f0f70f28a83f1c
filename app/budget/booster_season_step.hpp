#pragma once
// The season close's step for boosters: every program with a season row for the closing year
// moves its boosters' enthusiasm, loses some of them, records met wishes and may gain up to two
// new boosters, local donors or former players.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/history/rushmore_types.hpp"

namespace app::budget {

// Runs inside the caller's transaction and opens none. `candidates` are the Mount Rushmore
// candidates scored at this season close. Each program draws from its own generator (seed,
// booster tag, closing year, program id), so no program's draws depend on another's.
void booster_season_step(db::Transaction& transaction, const save::GameRow& game,
                         const engine::history::ScopeCandidates& candidates);

}  // namespace app::budget
