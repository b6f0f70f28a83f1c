#pragma once
// The regular season as its places were set: its results and the RPI over its games alone,
// however far the postseason has gone. The conference places, the tournament seeds, the movers
// between tiers and the RPI the standings show beside those places all come from it. Failures
// are AppError::db.
#include <cstdint>
#include <map>

#include "app/db/connection.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/season/value_order.hpp"

namespace app::season {

struct RegularSeason {
  SeasonResults results;
  engine::season::ValueMap rpi;
  std::map<std::int64_t, std::uint32_t> rpi_ranks;  // places by `rpi`, as rpi_ranks gives them
};

// The RPI and its places over `results`, the regular season's played games in id order. Pure.
RegularSeason regular_season(SeasonResults results);

// regular_season over the save's regular-season games of `year`. Only reads.
RegularSeason load_regular_season(db::Connection& connection, std::int64_t year);

}  // namespace app::season
