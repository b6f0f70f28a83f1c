#pragma once
// The Mount Rushmore sums of the closed years: each player's WAR, honour points, finish bonus,
// years, latest program and season count in every scope he played in, added as each year
// closes, in the order the ranking adds them, so the mountains read the careers they show
// instead of every season ever played.
#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/history/rushmore_types.hpp"

namespace app::history {

// Adds the pool's seasons of `year` (closing inside `transaction`) to the sums; when the sums
// do not stand for every earlier year, sums every closed season of the pool afresh instead.
void add_rushmore_year(db::Transaction& transaction, const engine::history::CandidatePool& pool,
                       std::int64_t year);

// Whether the stored sums stand for the save as it is: no row they read changed since they were
// summed, and the year in play has no season rows without stored player seasons.
bool rushmore_sums_current(db::Connection& connection);

// Sums every closed season afresh unless the stored sums stand: for saves written before the
// sums were stored or changed since.
void ensure_rushmore_sums(db::Connection& connection);

}  // namespace app::history
