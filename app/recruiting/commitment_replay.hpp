#pragma once
// The state of the year's signing lines, rebuilt from the snapshot and replayed wave by wave
// from the stored commitments, so every command sees the same lines.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "app/db/connection.hpp"
#include "app/error.hpp"
#include "engine/recruiting/commitment.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

// The damaged-save error carrying the signing error's message.
AppError signing_error_to_app_error(const engine::recruiting::SigningError& error);

struct Replay {
  engine::recruiting::CommitmentState state;
  std::set<std::int64_t> passed_by;  // recruits `collect_for` passed on in a replayed wave
};

// The lines before any wave (fresh_commitment_state), kept for the connection and built again
// only when what they are drawn from changes: the interest table, the class, the programs'
// open spots.
std::shared_ptr<const engine::recruiting::CommitmentState> kept_fresh_lines(
    const engine::recruiting::RecruitingSnapshot& snapshot, db::Connection& connection);

// The fresh state (kept_fresh_lines), then waves 1 to `through_wave` (default: the stored
// signing_wave) with the stored signings of each wave; a wave without rows lets every leader pass.
// Stored signings that break the rules (a recruit not led by his program, one outside the class)
// answer the damaged-save error. Failures: AppError::db.
Replay replay_commitments(const engine::recruiting::RecruitingSnapshot& snapshot,
                          db::Connection& connection, std::optional<std::int64_t> collect_for,
                          std::optional<std::int64_t> through_wave = std::nullopt);

// The state through the stored wave.
engine::recruiting::CommitmentState commitment_state(
    const engine::recruiting::RecruitingSnapshot& snapshot, db::Connection& connection);

// The same, kept while no row changes when `snapshot` is the kept current one
// (current_recruiting_snapshot); else built afresh.
std::shared_ptr<const engine::recruiting::CommitmentState> current_commitment_state(
    const engine::recruiting::RecruitingSnapshot& snapshot, db::Connection& connection);

// The state current_commitment_state keeps now, or null; builds nothing.
std::shared_ptr<const engine::recruiting::CommitmentState> kept_commitment_state(
    db::Connection& connection);

// Keeps `state` (kept before a write that changed none of its inputs) again, outside a
// transaction only; it stands beside the snapshot it was replayed from, kept again first.
void keep_commitment_state(db::Connection& connection,
                           std::shared_ptr<const engine::recruiting::CommitmentState> state);

}  // namespace app::recruiting
