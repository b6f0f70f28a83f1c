#pragma once
// The recruiting reads' kept values (the snapshot, and on signing day the state of the lines)
// carried across one of the desk's own small writes: taken before the write, kept again after its
// commit with what the write changed in them, so the next read rebuilds nothing. Nothing is kept
// again when another connection committed to the file in between, or when nothing was kept.
#include <cstdint>
#include <memory>

#include "app/db/connection.hpp"
#include "engine/recruiting/commitment.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

class KeptAcrossWrite {
 public:
  // Takes what is kept now; call it before the write's transaction opens.
  explicit KeptAcrossWrite(db::Connection& connection);

  // After a committed write of rows none of the kept values read (a scouting report, a starred
  // recruit): keeps them as they were.
  void keep_unchanged(db::Connection& connection) const;

  // After a committed pitch that stored its gain for the recruit and program beside rows the
  // snapshot does not read: keeps the snapshot with the gain added. The lines' state, drawn from
  // the interest, is built afresh when asked for.
  void keep_with_pitch(db::Connection& connection, std::int64_t recruit_id, std::int64_t program_id,
                       std::int32_t gain) const;

  // After a committed write whose every change to the snapshot's inputs the caller applied to
  // `after`, a copy of `from`: keeps `after` when `from` is the snapshot kept before the write.
  void keep_derived(db::Connection& connection, const engine::recruiting::RecruitingSnapshot& from,
                    std::shared_ptr<const engine::recruiting::RecruitingSnapshot> after) const;

 private:
  bool unchanged_elsewhere(db::Connection& connection) const;

  std::shared_ptr<const engine::recruiting::RecruitingSnapshot> snapshot_;
  std::shared_ptr<const engine::recruiting::CommitmentState> lines_;
  std::int64_t data_version_ = 0;
};

}  // namespace app::recruiting
