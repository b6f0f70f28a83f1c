#include "app/projection/odds_at_day.hpp"

#include <algorithm>

#include "app/projection/kept_projection.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/regular_games.hpp"

namespace app::projection {

OddsMap odds_map(const ProjectionMap& projections) {
  OddsMap odds;
  for (const auto& [program, projection] : projections)
    odds.emplace_hint(odds.end(), program, odds_of(projection));
  return odds;
}

std::int64_t played_regular_games(db::Connection& connection, std::int64_t year,
                                  std::optional<std::int32_t> before_day) {
  const auto games = kept_regular_games(connection, year);
  return std::count_if(games->begin(), games->end(), [&](const RegularGame& game) {
    return game.home_runs && (!before_day || game.day < *before_day);
  });
}

OddsMap odds_at_day(db::Connection& connection, const save::GameRow& game, std::int32_t day) {
  if (game.phase != engine::Phase::RegularSeason) return {};
  const std::int64_t played = played_regular_games(connection, game.year, day);
  OddsMap odds = load_cached_odds(connection, game.year, played);
  if (!odds.empty()) return odds;
  // With no game played before the day, or none on or after it, the state is the opening line's
  // or today's: the same cut-off key shares their kept projection.
  std::optional<std::int32_t> cutoff = day;
  if (played == 0)
    cutoff = kOpeningCutoff;
  else if (played == played_regular_games(connection, game.year))
    cutoff = std::nullopt;
  odds = odds_map(*kept_projection(connection, game, game.user_program_id, cutoff));
  store_cached_odds(connection, game.year, played, odds);
  return odds;
}

}  // namespace app::projection
