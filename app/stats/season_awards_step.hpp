#pragma once
// The year-end award step: the year's awards and finalists, chosen from its closed
// player-seasons, replace whatever the year held. Runs inside the caller's transaction.
#include <cstdint>

#include "app/db/connection.hpp"

namespace app::stats {

void season_awards_step(db::Transaction& transaction, std::int64_t year);

}  // namespace app::stats
