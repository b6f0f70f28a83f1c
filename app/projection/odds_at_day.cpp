#include "app/projection/odds_at_day.hpp"

#include "app/db/rows.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/team_strengths.hpp"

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

OddsMap odds_at_day(db::Connection& connection, const save::GameRow& game, std::int32_t day,
                    std::optional<StrengthsMap>& strengths) {
  if (game.phase != engine::Phase::RegularSeason) return {};
  const std::int64_t played = played_regular_games(connection, game.year, day);
  OddsMap odds = load_cached_odds(connection, game.year, played);
  if (!odds.empty()) return odds;
  if (!strengths) strengths = team_strengths(connection, game.user_program_id);
  odds = odds_map(project_standings(connection, game, *strengths, day));
  store_cached_odds(connection, game.year, played, odds);
  return odds;
}

}  // namespace app::projection
