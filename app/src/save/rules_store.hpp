#pragma once
// The league rules in the game row's `rules` column.
#include "db/connection.hpp"
#include "rules.hpp"

namespace app {

// SELECT rules FROM game WHERE id = 1. NULL reads as the default rules; a text that doesn't read
// is "save file is damaged: league rules: …" (nothing is repaired); no row is AppError::db.
engine::Rules load_rules(db::Connection& connection);

// Writes the rules as compact JSON into the game row (no row: nothing changes).
void store_rules(db::Connection& connection, const engine::Rules& rules);

}  // namespace app
