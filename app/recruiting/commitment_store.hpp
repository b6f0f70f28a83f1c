#pragma once
// The stored trace of the signing waves: one commitments row per signing, the signed recruit's
// players row, and the game row's wave counter. The lines themselves are never stored.
#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/commitment.hpp"

namespace app::recruiting {

// The year's signings grouped by wave, then by program, each program's list in ascending
// recruit id.
std::map<std::int64_t, engine::recruiting::SigningLists> load_signing_lists(
    db::Connection& connection, std::int64_t year);

// Writes signings inside the caller's transaction: a commitments row each, and each recruit
// rostered at his program. One statement per table for all of them: per row, the statements'
// own overhead cost more than the rows.
void write_commitments(db::Transaction& transaction,
                       const std::vector<engine::recruiting::Commitment>& commitments,
                       std::int64_t year);

}  // namespace app::recruiting
