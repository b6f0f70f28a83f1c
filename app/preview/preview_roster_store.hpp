#pragma once
// The season preview's own reads of players, development, games: departed players, first-year
// players, the last development's gains, last season's regular-season record and the pairs of
// the schedule strength. Failures: AppError::db; a stored position that is no position is a
// damaged save.
#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "app/preview/preview_ranks.hpp"
#include "app/preview/preview_roster.hpp"

namespace app::preview {

// A player of last season who is off the roster now: his name, listed position, last season's
// class and his overall at that position today; line and war from `entry`. A missing player is
// the database error of an empty query.
PlayerLine load_departure(db::Connection& connection, std::int64_t player_id, std::int64_t year,
                          const LastSeasonEntry& entry);

// P's rostered players of the class of `year` - 1, best overall first, then by id.
std::vector<Newcomer> load_newcomers(db::Connection& connection, std::int64_t program,
                                     std::int64_t year);

struct BreakoutRow {
  std::int64_t player_id = 0;
  std::int32_t before = 0;
  std::int32_t after = 0;
};
// The three largest gains of `development_year` among P's rostered players (gains only).
std::vector<BreakoutRow> load_breakouts(db::Connection& connection, std::int64_t program,
                                        std::int64_t development_year);

// P's won-lost over the played regular-season games of `year`; equal runs count for neither.
WonLost load_regular_record(db::Connection& connection, std::int64_t program, std::int64_t year);

// Every regular-season game of `year`, played or not, in day order, adds the opponent's power to
// both sides. A side without a power is "no roster".
ScheduleStrengthMap load_schedule_strength(db::Connection& connection, std::int64_t year,
                                           const std::map<std::int64_t, double>& power);

}  // namespace app::preview
