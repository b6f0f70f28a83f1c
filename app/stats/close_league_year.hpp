#pragma once
// Closing a league year: its totals go into league_years and every player-season of the year
// gets its WAR stored. Runs inside the caller's transaction once the year's player_seasons and
// player_fielding rows are written; closing again gives the same rows.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::stats {

// The first database error, or a damaged save for a listed position that is no position.
void close_league_year(db::Transaction& transaction, std::int64_t year);

}  // namespace app::stats
