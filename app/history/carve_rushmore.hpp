#pragma once
// Carving Mount Rushmore: each mountain keeps its first four picks and fills the free places
// with the best qualifying candidates, writing only what changed. Runs inside the caller's
// transaction (advance, the upgrade pass, taking back a pick); a failure leaves the writes for
// that transaction to roll back.
#include <cstdint>
#include <span>

#include "app/db/connection.hpp"
#include "engine/history/rushmore_carving.hpp"
#include "engine/history/rushmore_types.hpp"

namespace app::history {

// One mountain, stamping `year` on every face and event written. `candidates` in rank order,
// `faces` as load_rushmore_faces reads them.
void carve_rushmore(db::Transaction& transaction, std::int64_t year,
                    const engine::history::Scope& scope,
                    std::span<const engine::history::RushmoreCandidate> candidates,
                    std::span<const engine::history::MountainFace> faces);

// Every mountain that has candidates or faces, in scope order.
void carve_rushmore_scopes(db::Transaction& transaction, std::int64_t year,
                           const engine::history::ScopeCandidates& candidates);

}  // namespace app::history
