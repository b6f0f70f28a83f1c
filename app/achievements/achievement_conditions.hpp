#pragma once
// What the open save shows the player has achieved, read with SQL. "Mine" below means the
// (program, year) seasons coached by the head coach of the player's program: the years of his
// evaluations, plus the current year at the player's program when one is chosen.
#include <set>
#include <string_view>

#include "app/db/connection.hpp"

namespace app::achievements {

// The ids of every achievement whose condition holds in the save, earned before or not.
// Throws AppError::db on the first failed query.
std::set<std::string_view> met_achievements(db::Connection& connection);

}  // namespace app::achievements
