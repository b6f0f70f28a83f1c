#pragma once
// As the regular season opens: the teams' strengths it opens with (the computer programs'
// training picks taken) are kept, so the opening line projected from them is the same whatever
// was read before it or changed after.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::projection {

// Runs inside advance's transaction after the computer programs trained; `game` is the game row
// as the preseason left it. Failures: those of team_strengths and the store.
void opening_strengths_step(db::Transaction& transaction, const save::GameRow& game);

// For the upgrade pass: a save in the regular season whose year opened before its strengths
// were kept, and whose opening line was never drawn, keeps today's strengths as those it opened
// with, in a transaction of its own; so its opening line no longer hangs on what is read or
// changed first. Any other save is left as it is. Failures as opening_strengths_step.
void ensure_opening_strengths(db::Connection& connection);

}  // namespace app::projection
