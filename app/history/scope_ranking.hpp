#pragma once
// A mountain's ranked candidates as the views and the editing commands judge them: careers
// finished by the latest closed season (or a given year), with the pool they came from.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "app/db/connection.hpp"
#include "app/history/kept_rushmore_pool.hpp"
#include "engine/history/rushmore_types.hpp"
#include "engine/history/scope.hpp"

namespace app::history {

struct ScopeRanking {
  std::shared_ptr<RushmorePool> pool;
  std::span<const engine::history::RushmoreCandidate> candidates;  // rank order, in the pool
};

// As of `as_of`; none (no season closed yet) gives no candidates.
ScopeRanking rank_scope(db::Connection& connection, const engine::history::Scope& scope,
                        std::optional<std::int64_t> as_of);

// As of the latest closed season.
ScopeRanking rank_scope_now(db::Connection& connection, const engine::history::Scope& scope);

}  // namespace app::history
