#include "app/projection/opening_strengths_step.hpp"

#include "app/projection/opening_strengths_store.hpp"
#include "app/projection/standings_odds_store.hpp"
#include "app/projection/team_strengths.hpp"

namespace app::projection {

void opening_strengths_step(db::Transaction& transaction, const save::GameRow& game) {
  store_opening_strengths(transaction, game.year,
                          team_strengths(transaction.connection(), game.user_program_id));
}

void ensure_opening_strengths(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  if (game.phase != engine::Phase::RegularSeason) return;
  if (load_opening_strengths(connection, game.year)) return;
  // A line already drawn is what the season was shown: it is only read from now on.
  if (!load_cached_odds(connection, game.year, kOpeningPlayed, std::nullopt).empty()) return;
  db::Transaction transaction(connection);
  opening_strengths_step(transaction, game);
  transaction.commit();
}

}  // namespace app::projection
