/*
 * Ranks one scope from the connection's current candidate pool.
 */
#include "app/history/scope_ranking.hpp"

#include "app/season/seasons_store.hpp"

namespace app::history {

ScopeRanking rank_scope(db::Connection& connection, const engine::history::Scope& scope,
                        std::optional<std::int64_t> as_of) {
  // The candidates are a span into the pool, so the pool is stored beside them; keep the ranking
  // alive while using them.
  ScopeRanking ranking{current_rushmore_pool(connection), {}};
  ranking.candidates = ranking.pool->ranked(scope, as_of);
  return ranking;
}

ScopeRanking rank_scope_now(db::Connection& connection, const engine::history::Scope& scope) {
  return rank_scope(connection, scope, season::latest_season_year(connection));
}

}  // namespace app::history
