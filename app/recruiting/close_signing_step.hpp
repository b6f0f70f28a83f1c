#pragma once
// The close of a year's signing: recruits of the class who did not sign become unsigned,
// every roster short of its limit is filled with local walk-ons (no stars, class of the
// year), and the recruiting week becomes 6 (done), which lets the phase advance.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::recruiting {

// Runs inside the caller's transaction. Each program's walk-ons come from its own stream
// (seed, year, program), so they do not depend on what other programs need. Running it
// again adds nobody. Failures: AppError::db; a stored position that is no position:
// AppError::damaged.
void close_signing(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::recruiting
