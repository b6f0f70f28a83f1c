#pragma once
// Projected odds through the odds cache: the season's opening line, and the line as of a day of
// the regular season; what the standings odds and the week report share.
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

// The line the season opened on: projected from the strengths it opened with
// (opening_strengths_step) on the first ask and cached. A season that opened before they were
// kept is drawn from today's strengths instead, once. Failures: those of the reads, the
// projection and the cache write.
OddsMap opening_line(db::Connection& connection, const save::GameRow& game);

// Every program's odds with `played` games played (those before `cutoff`, or all of them) and
// the teams as they stand now: read from the cache under that count and the key of today's
// strengths, else projected (through kept_projection, for the player's program) and stored under
// them. Failures: those of the reads, the projection and the cache write.
OddsMap current_odds(db::Connection& connection, const save::GameRow& game, std::int64_t played,
                     std::optional<std::int32_t> cutoff);

// Every program's odds with the games before `day` played: the opening line when none is, else
// projected as current_odds is with `day` as the cut-off, from the strengths the last of those
// days was played with (played_strengths_store; today's for a year played before they were
// kept), so a played day's odds stay its own. Outside the regular season: empty.
OddsMap odds_at_day(db::Connection& connection, const save::GameRow& game, std::int32_t day);

}  // namespace app::projection
