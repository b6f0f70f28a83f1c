#pragma once
// What the close of signing and the desk's panel read of the programs and their rosters. Only
// reads.
// Failures: AppError::db; a stored position that is no position: AppError::damaged.
#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/world/recruit.hpp"

namespace app::recruiting {

struct ProgramRow {
  std::int64_t id = 0;
  std::int64_t prestige = 0;
  double lat = 0;
  double lon = 0;
  std::int64_t roster_limit = 0;
};

// Every program, ascending by id.
std::vector<ProgramRow> load_program_rows(db::Connection& connection);

// Every program's rostered players counted by position index, in one pass over the rostered
// players; a program with none is absent.
std::map<std::int64_t, engine::world::PositionCounts> count_rostered_positions(
    db::Connection& connection);

// A program's rostered players: `returning` of earlier classes than `year`, `signed_recruits`
// of the `year` class with stars. Rostered players of that class without stars count in
// neither.
struct RosterCounts {
  std::uint32_t returning = 0;
  std::uint32_t signed_recruits = 0;
};
RosterCounts roster_counts(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// programs.roster_limit; a missing program is AppError::db.
std::int64_t program_roster_limit(db::Connection& connection, std::int64_t program_id);

}  // namespace app::recruiting
