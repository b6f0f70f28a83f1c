#include "app/save/history_backfills.hpp"

#include <vector>

#include "app/history/carve_rushmore.hpp"
#include "app/history/rivalry_games_store.hpp"
#include "app/history/rivalry_store.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/history/rushmore_store.hpp"
#include "app/season/seasons_store.hpp"
#include "engine/history/rivalry_selection.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::save {

void backfill_rushmore(db::Connection& connection) {
  const bool carved = history::mountains_exist(connection);
  const std::vector<std::int64_t> years = season::season_years(connection);
  if (carved || years.size() < 2) return;
  db::Transaction transaction(connection);
  const engine::history::CandidatePool pool = history::build_rushmore_candidates(connection);
  for (std::int64_t year : years) {
    history::carve_rushmore_scopes(
        transaction, year,
        engine::history::score_rushmore_candidates(pool.seasons, pool.careers, year));
  }
  transaction.commit();
}

void backfill_rivalries(db::Connection& connection) {
  const bool heat_exists = history::rivalry_heat_exists(connection);
  const auto first = season::first_season_year(connection);
  if (heat_exists || !first) return;
  const bool keep_rivalries = history::rivalries_exist(connection);
  const std::vector<std::int64_t> years = season::season_years(connection);
  const bool pick = !keep_rivalries && years.size() >= 2;

  db::Transaction transaction(connection);
  engine::history::Running running;
  const auto first_year = static_cast<std::int32_t>(*first);
  for (std::int64_t year : years) {
    const history::RivalryYear closed = history::load_rivalry_games(connection, year);
    const auto closing_year = static_cast<std::int32_t>(year);
    engine::history::accumulate_rivalry_heat(running, first_year, closing_year, closed.games,
                                             closed.top_two);
    if (!pick) continue;
    history::write_rivalries(transaction, year,
                             engine::history::pick_rivalries(engine::history::rivalry_heat_list(
                                 running, first_year, closing_year)));
  }
  std::vector<engine::history::ProgramPair> pairs;
  for (const auto& [pair, entry] : running) pairs.push_back(pair);
  history::write_rivalry_heat(transaction, running, pairs);
  transaction.commit();
}

}  // namespace app::save
