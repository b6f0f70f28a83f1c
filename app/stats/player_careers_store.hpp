#pragma once
// Each player's career over the closed years (player_careers), summed as the record book sums
// careers, so its national career boards read a row a player instead of every season ever
// played. The sums stand only while no row of player_seasons or league_years has changed since
// they were taken (career_sums_state counts the changes); else readers sum the seasons again.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/stat_defs.hpp"

namespace app::stats {

// Whether the stored careers sum the stored seasons as they stand.
bool careers_current(db::Connection& connection);

// Sums the careers again after `year` closed, in the transaction of its close: only its
// players' when the careers were current before the close wrote (`were_current`), else every
// player's; the heads of the national boards (record_tops) follow.
void resum_player_careers(db::Transaction& transaction, std::int64_t year, bool were_current);

// The upgrade pass: sums every career, and ranks the heads of the boards, when the stored ones
// are not current.
void ensure_player_careers(db::Connection& connection);

// The stored careers of the given players (of every player when none), by player id, whether
// current or not.
std::vector<engine::stats::StatRow> load_careers(
    db::Connection& connection, const std::optional<std::vector<std::int64_t>>& players);

// load_careers for the given players (ascending ids), each read once and kept for the connection
// while the careers stay current and unchanged: the players of the year in play are read on the
// first call, not on every call.
std::vector<engine::stats::StatRow> load_kept_careers(db::Connection& connection,
                                                      const std::vector<std::int64_t>& players);

// The stored careers by player id (kept for the connection while they stay current), or null
// when they are not current.
std::shared_ptr<const std::vector<engine::stats::StatRow>> load_closed_careers(
    db::Connection& connection);

}  // namespace app::stats
