/*
 * Holds the kept snapshot and signing lines while a write runs and puts them back after it. The
 * constructor notes the data version beside them, and each keep method does nothing if that
 * version has moved or no snapshot was held.
 */
#include "app/recruiting/kept_across_write.hpp"

#include <utility>

#include "app/db/write_stamp.hpp"
#include "app/recruiting/commitment_replay.hpp"
#include "app/recruiting/snapshot_store.hpp"

namespace app::recruiting {

// Members are initialised in declaration order, so `snapshot_` is ready when `lines_` tests it;
// lines are taken only along with a snapshot.
KeptAcrossWrite::KeptAcrossWrite(db::Connection& connection)
    : snapshot_(kept_recruiting_snapshot(connection)),
      lines_(snapshot_ ? kept_commitment_state(connection) : nullptr),
      data_version_(db::write_stamp(connection).data_version) {}

bool KeptAcrossWrite::unchanged_elsewhere(db::Connection& connection) const {
  // The connection's own commit leaves data_version alone; only another connection's commit moves
  // it.
  return snapshot_ && db::write_stamp(connection).data_version == data_version_;
}

void KeptAcrossWrite::keep_unchanged(db::Connection& connection) const {
  if (!unchanged_elsewhere(connection)) return;
  keep_snapshot_as_is(connection, snapshot_);
  if (lines_) keep_commitment_state(connection, lines_);
}

void KeptAcrossWrite::keep_with_pitch(db::Connection& connection, std::int64_t recruit_id,
                                      std::int64_t program_id, std::int32_t gain) const {
  if (unchanged_elsewhere(connection))
    keep_snapshot_with_pitch(connection, *snapshot_, recruit_id, program_id, gain);
}

void KeptAcrossWrite::keep_derived(
    db::Connection& connection, const engine::recruiting::RecruitingSnapshot& from,
    std::shared_ptr<const engine::recruiting::RecruitingSnapshot> after) const {
  // Compares addresses, not contents: an equal copy of the snapshot doesn't count.
  if (unchanged_elsewhere(connection) && snapshot_.get() == &from)
    keep_snapshot_as_is(connection, std::move(after));
}

}  // namespace app::recruiting
