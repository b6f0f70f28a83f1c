#pragma once
// The year-end close of the player seasons: the year's running per-player sums (what its box
// lines of every stage sum to) become player_seasons and player_fielding rows and are dropped,
// then the league year is closed and its season bests written, and the careers summed again.
// Runs inside the caller's transaction; the year's rows must not exist yet.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::stats {

void close_season_statistics(db::Transaction& transaction, std::int64_t year);

}  // namespace app::stats
