#pragma once
// The conferences as the postseason sees them: each conference's programs in standings order,
// and the automatic qualifiers of the national field once every conference has one. Read-only;
// failures are AppError::db.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "app/season/brackets_store.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/season/value_order.hpp"

namespace app::season {

struct ConferenceMembers {
  std::int64_t conference_id = 0;
  std::vector<std::int64_t> programs;  // standings order, leader first
};

// Every conference in ascending id with its programs in standings order: conference
// percentage, then (only without promotion) overall percentage, then RPI, then the lower id.
std::vector<ConferenceMembers> conference_members(db::Connection& connection,
                                                  const SeasonResults& results,
                                                  const engine::season::ValueMap& rpi);

// The same order as the regular season left it (or stands while it runs): records and RPI from
// the year's played "regular" games alone, so no postseason game reorders it. A conference's
// places and its regular-season title, its tournament seeds and, without a tournament, its
// qualifier all come from this one order.
std::vector<ConferenceMembers> regular_season_order(db::Connection& connection, std::int64_t year);

// One qualifier per conference, ascending by id: the champion of its deciding tournament
// bracket (the single pod, or the final of two pods), or its regular-season leader when it
// played no tournament. None while some conference's deciding bracket is missing or undecided.
std::optional<std::vector<std::int64_t>> conference_qualifiers(db::Connection& connection,
                                                               std::int64_t year,
                                                               std::span<const Bracket> brackets);

}  // namespace app::season
