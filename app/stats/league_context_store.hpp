#pragma once
// The league context of every year: closed years from their stored totals (or, lacking them,
// from the season tables), the year in play from its stored day sums.
#include <cstdint>
#include <map>

#include "app/db/connection.hpp"
#include "app/stats/league_totals_store.hpp"
#include "engine/stats/war.hpp"

namespace app::stats {

using ContextsByYear = std::map<std::int64_t, engine::stats::LeagueContext>;

// Whether the year is closed: player_seasons holds a row for it.
bool player_seasons_exist(db::Connection& connection, std::int64_t year);

// Every closed year and the year in play (zeros before its first game). A stored total that
// does not read back is a damaged save.
ContextsByYear load_league_contexts(db::Connection& connection, std::int64_t year_in_play);

// The context of every year's totals.
ContextsByYear contexts_from_totals(const TotalsByYear& totals);

}  // namespace app::stats
