#pragma once
// Loading the recruiting snapshot of the open save (see engine/recruiting/snapshot.hpp):
// every recruiting command's first read. Only reads; call it inside the command that uses
// the snapshot.
#include <cstdint>
#include <string>
#include <utility>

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

}  // namespace app::recruiting
