#pragma once
// The league rules in the game row's `rules` column.
#include "app/db/connection.hpp"
#include "engine/rules.hpp"

namespace app::save {

// SELECT rules FROM game WHERE id = 1. NULL reads as the default rules; a text that doesn't read
// is "save file is damaged: league rules: …" (nothing is repaired); no row is AppError::db.
engine::Rules load_rules(db::Connection& connection);

// Writes the rules as compact JSON into the game row (no row: nothing changes), inside the
// caller's transaction.
void store_rules(db::Transaction& transaction, const engine::Rules& rules);

}  // namespace app::save
