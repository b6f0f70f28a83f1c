#pragma once
// The order of a conference's standings rows, the one every screen takes its places, its
// promotion and relegation marks and its leader from. The records' sort decides it only while
// it tells the season apart: before a conference's first game every share is level and the sort
// would show its tie-breaks, so the preseason poll's picks stand; once the regular season is over
// its places stand, as stored with the closed season when they are, and the postseason's games,
// which the records keep, move no one. Pure.
#include <cstdint>
#include <map>
#include <vector>

#include "app/results/standings.hpp"
#include "engine/season/standings_order.hpp"

namespace app::results {

struct ShownOrderKeys {
  bool overall_key = false;          // set exactly when the rule promotion is 0
  bool regular_season_over = false;  // its games were played and none is left
  // Then the records and RPI of the regular season alone; none where every place is stored.
  const engine::season::StandingKeys* regular_season = nullptr;
  const std::map<std::int64_t, std::uint32_t>& stored_places;  // the year's season rows
  const std::map<std::int64_t, std::int64_t>& poll;            // the year's preseason ranks
};

// Reorders one table's rows (built in program id order) into the order shown.
void put_in_shown_order(std::vector<StandingsRow>& rows, const ShownOrderKeys& keys);

}  // namespace app::results
