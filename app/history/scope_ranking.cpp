#include "app/history/scope_ranking.hpp"

#include "app/history/rushmore_pool_store.hpp"
#include "app/season/seasons_store.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::history {

ScopeRanking rank_scope(db::Connection& connection, const engine::history::Scope& scope,
                        std::optional<std::int64_t> as_of) {
  ScopeRanking ranking{build_rushmore_candidates(connection), {}};
  ranking.candidates = engine::history::rushmore_scope_candidates(ranking.pool, as_of, scope);
  return ranking;
}

ScopeRanking rank_scope_now(db::Connection& connection, const engine::history::Scope& scope) {
  ScopeRanking ranking{build_rushmore_candidates(connection), {}};
  ranking.candidates = engine::history::rushmore_scope_candidates(
      ranking.pool, season::latest_season_year(connection), scope);
  return ranking;
}

}  // namespace app::history
