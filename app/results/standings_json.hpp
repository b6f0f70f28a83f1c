#pragma once
// How replies write the standings: one conference table with its rows, keys in reply order.
#include "app/json.hpp"
#include "app/results/standings.hpp"

namespace app::results {

// [w, l].
Json won_lost_json(const WonLost& record);

Json standings_row_json(const StandingsRow& row);

Json conference_standings_json(const ConferenceStandings& table);

}  // namespace app::results
