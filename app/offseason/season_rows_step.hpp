#pragma once
// The first step of a season's close: one seasons row per program (record, the conference place
// the regular season left, national RPI place, postseason finish, prestige before and after) and
// each program's prestige moved 15% of the way toward what the season earned. Runs inside advance's
// transaction, before any promotion of the year, so conference_id is the conference the season was
// played in.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::offseason {

void season_rows_step(db::Transaction& transaction, std::int64_t year);

}  // namespace app::offseason
