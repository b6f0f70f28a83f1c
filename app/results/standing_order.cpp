/*
 * Orders programs by conference from a day's snapshot and checks the same records for conference
 * games.
 */
#include "app/results/standing_order.hpp"

#include <algorithm>

namespace app::results {

std::vector<season::ConferenceMembers> standing_orders(db::Connection& connection,
                                                       const DayStandings& snapshot) {
  // Only the records are set here; the RPI is passed separately, straight from the snapshot.
  season::SeasonResults results;
  results.records = snapshot.records;
  return season::conference_members(connection, results, snapshot.rpi);
}

bool conference_play_begun(const std::vector<std::int64_t>& members, const DayStandings& snapshot) {
  return std::any_of(members.begin(), members.end(), [&](std::int64_t id) {
    // A program without a record counts as not having played.
    const auto found = snapshot.records.find(id);
    return found != snapshot.records.end() && found->second.conf_w + found->second.conf_l > 0;
  });
}

}  // namespace app::results
