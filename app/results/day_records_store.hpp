#pragma once
// The league as it stood before a day: every program's regular-season record, RPI and RPI rank
// from the regular-season games played before that day. Only reads; failures are AppError::db.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "app/db/connection.hpp"
#include "engine/season/standings_order.hpp"
#include "engine/season/value_order.hpp"

namespace app::results {

using RankMap = std::map<std::int64_t, std::uint32_t>;

// Programs without a counted game have no entry in any map.
struct DayStandings {
  std::unordered_map<std::int64_t, engine::season::TeamRecord> records;
  engine::season::ValueMap rpi;
  RankMap ranks;
};

// Played "regular" games of `year` with day < `day`. Equal scores are an away win.
DayStandings records_before_day(db::Connection& connection, std::int64_t year, std::int32_t day);

// The snapshots before `first_day` and before `end_day` (first_day <= end_day) from one read.
std::pair<DayStandings, DayStandings> records_before_days(db::Connection& connection,
                                                          std::int64_t year, std::int64_t first_day,
                                                          std::int64_t end_day);

// The RPI ranks as week `week` began (before day 7 x week - 7, worked out in 64 bits): a copy of
// `known` when it was taken before that very day, else read anew.
RankMap ranks_at_week_start(db::Connection& connection, std::int64_t year, std::int32_t week,
                            const RankMap& known, std::int32_t known_day);

}  // namespace app::results
