#pragma once
// The stored trace of the signing waves: one commitments row per signing, the signed recruit's
// players row, and the game row's wave counter. The lines themselves are never stored.
#include <cstdint>
#include <map>

#include "app/db/connection.hpp"
#include "engine/recruiting/commitment.hpp"

namespace app::recruiting {

// The year's signings grouped by wave, then by program, each program's list in ascending
// recruit id.
std::map<std::int64_t, engine::recruiting::SigningLists> load_signing_lists(
    db::Connection& connection, std::int64_t year);

// Writes one signing inside the caller's transaction: its commitments row, then the recruit
// rostered at the program.
void write_commitment(db::Transaction& transaction,
                      const engine::recruiting::Commitment& commitment, std::int64_t year);

}  // namespace app::recruiting
