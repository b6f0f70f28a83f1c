#pragma once
// A mountain's ranked candidates as the views and the editing commands judge them: careers
// finished by the latest closed season (or a given year), with the pool they came from.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/rushmore_types.hpp"
#include "engine/history/scope.hpp"

namespace app::history {

struct ScopeRanking {
  engine::history::CandidatePool pool;
  std::vector<engine::history::RushmoreCandidate> candidates;  // rank order
};

// As of `as_of`; none (no season closed yet) gives no candidates.
ScopeRanking rank_scope(db::Connection& connection, const engine::history::Scope& scope,
                        std::optional<std::int64_t> as_of);

// As of the latest closed season.
ScopeRanking rank_scope_now(db::Connection& connection, const engine::history::Scope& scope);

}  // namespace app::history
