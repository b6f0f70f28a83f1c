#pragma once
// The rows of a kept set of team strengths: the tables that keep every program's four units
// share their columns (program_id, lineup, defense, rotation, bullpen), read here. Failures are
// AppError::db.
#include <optional>

#include "app/db/connection.hpp"
#include "app/projection/project_standings.hpp"

namespace app::projection {

// Steps `statement`, whose columns are program_id, lineup, defense, rotation and bullpen, to its
// end; none when it has no row.
std::optional<StrengthsMap> read_strengths_rows(db::Statement& statement);

}  // namespace app::projection
