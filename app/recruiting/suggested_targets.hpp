#pragma once
// The staff's suggestions: the recruiting AI plans targets for the player's program, starting
// from the player's starred recruits, and the ones not yet starred are starred.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"

namespace app::recruiting {

// The newly starred ids in the order the AI chose them; every star of the call lands in one
// transaction or none does. "recruiting weeks are over" outside weeks 1 to 4 of recruiting,
// "choose a program first" without a program (or one missing from the class snapshot).
// Existing stars are never removed.
std::vector<std::int64_t> suggest_targets(db::Connection& connection);

}  // namespace app::recruiting
