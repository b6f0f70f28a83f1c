#pragma once
// The Mount Rushmore candidate pool with what the views draw from it (each scope's ranked list
// as of a year, each scope's seasons by player), kept for the open save while none of the rows
// the pool reads has changed (rushmore_inputs_state counts their changes): the game days of a
// season write none of them, so the mountains are not ranked again after each one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "app/history/rushmore_face.hpp"
#include "engine/history/rushmore_types.hpp"

namespace app::history {

// A pool and the lists drawn from it so far. Used by one thread at a time, as its connection is.
class RushmorePool {
 public:
  RushmorePool(db::Connection& connection, engine::history::CandidatePool pool);

  const engine::history::CandidatePool& pool() const { return pool_; }

  // The scope's candidates as of `as_of`, ranked (rushmore_scope_candidates); valid while
  // this pool lives.
  std::span<const engine::history::RushmoreCandidate> ranked(const engine::history::Scope& scope,
                                                             std::optional<std::int64_t> as_of);

  // The scope's seasons by player (build_face_context); valid while this pool lives.
  const FaceContext& face_context(const engine::history::Scope& scope);

 private:
  db::Connection& connection_;
  engine::history::CandidatePool pool_;
  std::map<std::pair<engine::history::Scope, std::optional<std::int64_t>>,
           std::vector<engine::history::RushmoreCandidate>>
      ranked_;
  std::map<engine::history::Scope, FaceContext> contexts_;
};

// The save's pool as it stands: the kept one while its inputs are unchanged, else built again
// (kept only when built outside a transaction and without the year in play's live seasons,
// which change with every game day). Failures of the build pass through and keep nothing.
std::shared_ptr<RushmorePool> current_rushmore_pool(db::Connection& connection);

}  // namespace app::history
