#pragma once
// Each player's career over the closed years (player_careers), summed as the record book sums
// careers, so its national career boards read a row a player instead of every season ever
// played. The sums stand only while no row of player_seasons or league_years has changed since
// they were taken (career_sums_state counts the changes); else readers sum the seasons again.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// Whether the stored careers sum the stored seasons as they stand.
bool careers_current(db::Connection& connection);

// Sums the careers again after `year` closed, in the transaction of its close: only its
// players' when the careers were current before the close wrote (`were_current`), else every
// player's.
void resum_player_careers(db::Transaction& transaction, std::int64_t year, bool were_current);

// The upgrade pass: sums every career when the stored ones are not current.
void ensure_player_careers(db::Connection& connection);

// The stored careers by player id (kept for the connection while they stay current), or null
// when they are not current.
std::shared_ptr<const std::vector<engine::stats::StatRow>> load_closed_careers(
    db::Connection& connection);

}  // namespace app::stats
