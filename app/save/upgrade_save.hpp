#pragma once
// The upgrade pass that every save goes through after opening (and a new save after its world is
// built): it fills in the data that later versions need and an older save lacks. Each step asks
// first whether its data is missing, so a complete save costs a few queries and changes nothing.
#include "app/db/connection.hpp"

namespace app::save {

// In order: a world (the shipped "builtin" universe) when the save has no program, else default
// colours; facilities, boosters and salaries; head coaches' hire years; the current recruit
// class's ranks; the mountains, then the rivalries, of saves that lack them; the strengths the
// regular season in play opened with. Stops at the first failure (AppError); steps already done
// stay committed.
void upgrade_save(db::Connection& connection);

// Ranks the current year's recruit class when it has stars but no national ranks.
void ensure_recruit_class(db::Connection& connection);

}  // namespace app::save
