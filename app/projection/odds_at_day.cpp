#include "app/projection/odds_at_day.hpp"

#include <algorithm>

#include "app/projection/kept_projection.hpp"
#include "app/projection/opening_strengths_store.hpp"
#include "app/projection/played_strengths_store.hpp"
#include "app/projection/projection_json.hpp"
#include "app/projection/regular_games.hpp"
#include "app/projection/strengths_key.hpp"

namespace app::projection {
namespace {

// The odds with `played` games played, projected from `strengths`: read from the cache under
// that count and their key, else projected and stored under them.
OddsMap odds_from(db::Connection& connection, const save::GameRow& game, std::int64_t played,
                  std::optional<std::int32_t> cutoff, const StrengthsMap& strengths) {
  const std::int64_t key = strengths_key(strengths);
  OddsMap odds = load_cached_odds(connection, game.year, played, key);
  if (!odds.empty()) return odds;
  // Today's teams go through the kept projection, which the preview shares.
  if (*kept_team_strengths(connection, game.user_program_id) == strengths)
    odds = odds_map(*kept_projection(connection, game, game.user_program_id, cutoff));
  else
    odds = odds_map(project_standings(connection, game, strengths, cutoff));
  store_cached_odds(connection, game.year, played, key, odds);
  return odds;
}

}  // namespace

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

OddsMap opening_line(db::Connection& connection, const save::GameRow& game) {
  OddsMap opening = load_cached_odds(connection, game.year, kOpeningPlayed, std::nullopt);
  if (!opening.empty()) return opening;
  auto strengths = load_opening_strengths(connection, game.year);
  // A season that opened before its strengths were kept is drawn from today's, once.
  if (!strengths) strengths = *kept_team_strengths(connection, game.user_program_id);
  opening = odds_map(project_standings(connection, game, *strengths, kOpeningCutoff));
  store_cached_odds(connection, game.year, kOpeningPlayed, strengths_key(*strengths), opening);
  return opening;
}

OddsMap current_odds(db::Connection& connection, const save::GameRow& game, std::int64_t played,
                     std::optional<std::int32_t> cutoff) {
  return odds_from(connection, game, played, cutoff,
                   *kept_team_strengths(connection, game.user_program_id));
}

OddsMap odds_at_day(db::Connection& connection, const save::GameRow& game, std::int32_t day) {
  if (game.phase != engine::Phase::RegularSeason) return {};
  const std::int64_t played = played_regular_games(connection, game.year, day);
  // Before the first game the season stands where it opened.
  if (played == 0) return opening_line(connection, game);
  // With no game played on or after the day, the state is today's: its kept projection is shared.
  const bool today = played == played_regular_games(connection, game.year);
  const auto cutoff = today ? std::nullopt : std::optional<std::int32_t>(day);
  // A played day stands with the teams it was played with, whatever was changed since.
  if (const auto played_with = load_played_strengths(connection, game.year, day))
    return odds_from(connection, game, played, cutoff, *played_with);
  return current_odds(connection, game, played, cutoff);
}

}  // namespace app::projection
