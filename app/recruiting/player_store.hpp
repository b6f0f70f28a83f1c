#pragma once
// The one statement that stores a generated player: recruits of a new class, walk-ons and
// the players of a new world. Runs inside the caller's transaction and opens none.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/world/generated_people.hpp"

namespace app::recruiting {

// Inserts one `players` row (ratings in the position's set columns, the other set NULL;
// no stars or ranks) and returns its id. `status` is one of the schema's statuses.
// Failures: AppError::db.
std::int64_t insert_player(db::Connection& connection, std::optional<std::int64_t> program_id,
                           std::string_view status, const engine::world::GeneratedPlayer& player);

// Removes every player of high-school class `hs_class`, inside the caller's transaction.
void delete_class(db::Transaction& transaction, std::int64_t hs_class);

}  // namespace app::recruiting
