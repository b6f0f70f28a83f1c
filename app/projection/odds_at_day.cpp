#include "app/projection/odds_at_day.hpp"

#include "app/db/rows.hpp"
#include "app/projection/kept_projection.hpp"
#include "app/projection/projection_json.hpp"

namespace app::projection {

OddsMap odds_map(const ProjectionMap& projections) {
  OddsMap odds;
  for (const auto& [program, projection] : projections)
    odds.emplace_hint(odds.end(), program, odds_of(projection));
  return odds;
}

std::int64_t played_regular_games(db::Connection& connection, std::int64_t year,
                                  std::optional<std::int32_t> before_day) {
  auto statement = connection.cached(
      "SELECT COUNT(*) FROM games WHERE year = ?1 AND stage = 'regular' "
      "AND home_runs IS NOT NULL AND (?2 IS NULL OR day < ?2)");
  statement->bind_all(year, before_day);
  statement->step();
  return db::strict_int(*statement, 0);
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
