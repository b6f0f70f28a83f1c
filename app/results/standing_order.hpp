#pragma once
// Every conference's programs in standing order as the league stood in a snapshot: the order the
// week report's race table shows and the week's notes name the leader from. Only reads; failures
// are AppError::db.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "app/results/day_records_store.hpp"
#include "app/season/conference_field.hpp"

namespace app::results {

// Conferences in ascending id, programs leader first.
std::vector<season::ConferenceMembers> standing_orders(db::Connection& connection,
                                                       const DayStandings& snapshot);

// Whether any of the programs had played a conference game in the snapshot.
bool conference_play_begun(const std::vector<std::int64_t>& members, const DayStandings& snapshot);

}  // namespace app::results
