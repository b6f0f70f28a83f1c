/*
 * Folds a closed year into the stored rivalry heat, then draws the rivalries from the result. The
 * steps depend on their order, since the list must be built from the heat after this year's games
 * are in it.
 */
#include "app/history/update_rivalries_step.hpp"

#include "app/history/rivalry_games_store.hpp"
#include "app/history/rivalry_store.hpp"
#include "app/season/seasons_store.hpp"
#include "engine/history/rivalry_selection.hpp"

namespace app::history {

void update_rivalries(db::Transaction& transaction, std::int64_t year) {
  db::Connection& connection = transaction.connection();
  const auto first = season::first_season_year(connection);
  if (!first) return;
  engine::history::Running running = load_rivalry_heat(connection);
  const RivalryYear closed = load_rivalry_games(connection, year);
  const auto first_year = static_cast<std::int32_t>(*first);
  const auto closing_year = static_cast<std::int32_t>(year);
  // Updates running in place and returns the touched pairs, which tell the writer what this year
  // affected.
  const auto touched = engine::history::accumulate_rivalry_heat(running, first_year, closing_year,
                                                                closed.games, closed.top_two);
  write_rivalry_heat(transaction, running, touched);
  write_rivalries(transaction, year,
                  engine::history::pick_rivalries(
                      engine::history::rivalry_heat_list(running, first_year, closing_year)));
}

}  // namespace app::history
