#pragma once
// Projected odds as of a day of the regular season, through the odds cache: what the standings
// odds and the week report share.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/projection/project_standings.hpp"
#include "app/projection/standings_odds_store.hpp"

namespace app::projection {

// Each program's three odds of its projection.
OddsMap odds_map(const ProjectionMap& projections);

// The year's played "regular" games, all of them or those before `before_day`.
std::int64_t played_regular_games(db::Connection& connection, std::int64_t year,
                                  std::optional<std::int32_t> before_day = std::nullopt);

// Every program's odds with the games before `day` played: read from the cache under the count
// of those games, else projected with `day` as the cut-off (through kept_projection, for the
// player's program) and stored under that count. Outside the regular season: empty. Failures:
// those of the reads, the projection and the cache write.
OddsMap odds_at_day(db::Connection& connection, const save::GameRow& game, std::int32_t day);

}  // namespace app::projection
