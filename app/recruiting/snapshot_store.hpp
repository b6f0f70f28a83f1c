#pragma once
// Loading the recruiting snapshot of the open save (see engine/recruiting/snapshot.hpp):
// every recruiting command's first read. Only reads; call it inside the command that uses
// the snapshot.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace app::recruiting {

// School colours as every reply shows them; a NULL colour reads as this grey.
inline constexpr const char* kDefaultSchoolColor = "#5a5f66";

// (primary, secondary) from two consecutive nullable text columns.
std::pair<std::string, std::string> read_school_colors(const db::Statement& statement,
                                                       int first_column);

// The game row, every program (rosters of earlier classes, staffs, clubhouse level), the
// current year's class, its pitch gains and the interest table. Failures: AppError::db; a
// stored position that is no position: AppError::damaged. A roster or staff row of a
// program that does not exist breaks the schema's foreign keys and throws InternalError.
engine::recruiting::RecruitingSnapshot load_recruiting_snapshot(db::Connection& connection);

// The same snapshot, kept with the connection while no row changes through it
// (app/db/kept_value.hpp): every write drops it, and the next call builds it again from its part
// before the year's pitches, which is kept until programs, players, facilities or coaches change
// (so a week's pitches and game-row counters cost only the pitches read again), and the class's
// fixed interest parts (distances, fit) kept from the last build of the same class.
// One built inside an open transaction serves that call only, as the transaction may yet be
// rolled back. Failures as load_recruiting_snapshot.
std::shared_ptr<const engine::recruiting::RecruitingSnapshot> current_recruiting_snapshot(
    db::Connection& connection);

// The snapshot kept now, or null; builds nothing.
std::shared_ptr<const engine::recruiting::RecruitingSnapshot> kept_recruiting_snapshot(
    db::Connection& connection);

// After a write that changed no row the snapshot reads, keeps `before` (kept before that write)
// again as it is.
void keep_snapshot_as_is(db::Connection& connection,
                         std::shared_ptr<const engine::recruiting::RecruitingSnapshot> before);

// After a write that stored only a pitch (its gain for the recruit and program) beside rows the
// snapshot does not read, keeps `before` (kept before that write) with the pitch added, so the
// next read needs no rebuild.
void keep_snapshot_with_pitch(db::Connection& connection,
                              const engine::recruiting::RecruitingSnapshot& before,
                              std::int64_t recruit_id, std::int64_t program_id, std::int32_t gain);

// After signing waves that stored only signings (recruits rostered by their programs) and did not
// close signing, keeps `before` (built before those writes) with the recruits marked signed: the
// rest of the snapshot reads nothing the waves wrote.
void keep_snapshot_with_signings(
    db::Connection& connection, const engine::recruiting::RecruitingSnapshot& before,
    const std::vector<std::pair<std::int64_t, std::int64_t>>& recruit_programs);

// Whether `snapshot` is the one current_recruiting_snapshot keeps now, so what is derived from
// it alone may be kept beside it. Builds nothing.
bool is_kept_snapshot(db::Connection& connection,
                      const engine::recruiting::RecruitingSnapshot& snapshot);

}  // namespace app::recruiting
