/*
 * Picks the strengths that a regular-season day is played with, and gives a season already under
 * way a first set when it has none.
 */
#include "app/projection/played_strengths_step.hpp"

#include <limits>

#include "app/projection/kept_projection.hpp"
#include "app/projection/odds_at_day.hpp"
#include "app/projection/played_strengths_store.hpp"

namespace app::projection {

std::shared_ptr<const StrengthsMap> strengths_played_with(db::Connection& connection,
                                                          const save::GameRow& game) {
  if (game.phase != engine::Phase::RegularSeason) return nullptr;
  return kept_team_strengths(connection, game.user_program_id);
}

void ensure_played_strengths(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  if (game.phase != engine::Phase::RegularSeason) return;
  // With the largest day as the limit, a set kept for nearly any day of the year is found and ends
  // the pass.
  if (load_played_strengths(connection, game.year, std::numeric_limits<std::int64_t>::max()))
    return;
  if (played_regular_games(connection, game.year) == 0) return;
  const auto strengths = kept_team_strengths(connection, game.user_program_id);
  db::Transaction transaction(connection);
  // Loads look for a set from a day before the one asked, so a set at day 0 answers for day 1 and
  // all later days.
  keep_played_strengths(transaction, game.year, 0, *strengths);
  transaction.commit();
}

}  // namespace app::projection
