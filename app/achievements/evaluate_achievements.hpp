#pragma once
// Earning achievements: run at the end of every command that can change what the player has
// achieved, with the Session locked.
#include "app/session.hpp"

namespace app::achievements {

// Tests every achievement against the open save, stamps the newly met ones with the current
// Unix time in achievements.json and queues them, in table order, on `save.unlocks`. Runs no
// query when every achievement is already earned, and nothing at all before the data folder
// is fixed. Never fails its caller: a failed query is logged ("achievements: ...") and changes
// nothing; a failed write is ignored and the unlocks are still queued.
void evaluate_achievements(OpenSave& save);

}  // namespace app::achievements
