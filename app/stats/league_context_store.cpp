#include "app/stats/league_context_store.hpp"

#include "app/db/rows.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/league_totals_store.hpp"

namespace app::stats {

bool player_seasons_exist(db::Connection& connection, std::int64_t year) {
  auto query = connection.cached("SELECT EXISTS (SELECT 1 FROM player_seasons WHERE year = ?1)");
  query->bind(1, year);
  query->step();
  return db::strict_int(*query, 0) != 0;
}

ContextsByYear load_league_contexts(db::Connection& connection, std::int64_t year_in_play) {
  TotalsByYear totals = load_stored_totals(connection);
  std::vector<std::int64_t> unstored;
  {
    auto query = connection.cached(
        "SELECT DISTINCT s.year FROM seasons s "
        "WHERE NOT EXISTS (SELECT 1 FROM league_years l WHERE l.year = s.year) "
        "AND EXISTS (SELECT 1 FROM player_seasons p WHERE p.year = s.year) ORDER BY s.year");
    unstored = db::collect_i64_rows(*query);
  }
  for (std::int64_t year : unstored) totals[year] = closed_year_totals(connection, year);
  if (!player_seasons_exist(connection, year_in_play))
    totals[year_in_play] = in_play_totals(connection, year_in_play);

  return contexts_from_totals(totals);
}

ContextsByYear contexts_from_totals(const TotalsByYear& totals) {
  ContextsByYear contexts;
  for (const auto& [year, year_totals] : totals)
    contexts.emplace(year, engine::stats::build_league_context(year_totals));
  return contexts;
}

}  // namespace app::stats
