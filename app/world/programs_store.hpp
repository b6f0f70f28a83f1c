#pragma once
// Reads of the programs table for the season's draws and rankings. Failures are AppError::db
// (a NULL or mistyped column too).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/season/schedule.hpp"

namespace app::world {

// Every program as the schedule draw takes it (id, conference, location), in ascending id.
std::vector<engine::season::ScheduleProgram> load_schedule_programs(db::Connection& connection);

// Every program's current prestige by id.
std::map<std::int64_t, std::int64_t> load_prestige_by_program(db::Connection& connection);

// The program's current prestige; a missing program is AppError::db.
std::int64_t program_prestige(db::Connection& connection, std::int64_t program_id);

// Every program's school by id.
std::map<std::int64_t, std::string> load_program_schools(db::Connection& connection);

// Every program's conference id by program id.
std::map<std::int64_t, std::int64_t> load_program_conferences(db::Connection& connection);

// Every conference's abbreviation by conference id.
std::map<std::int64_t, std::string> load_conference_abbrevs(db::Connection& connection);

}  // namespace app::world
