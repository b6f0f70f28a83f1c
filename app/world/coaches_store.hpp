#pragma once
// The coaches table: its reads and the one statement that stores a generated coach. Failures
// are AppError::db.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/world/generated_people.hpp"

namespace app::world {

// The program's head coach, or none.
std::optional<std::int64_t> head_coach_id(db::Connection& connection, std::int64_t program_id);

// Stores one generated coach: at `program` (NULL for an unattached coach), with the role the
// coach carries, his three ratings, his first season `debut` and whether he came with the world
// (`original`). Salary, retirement and points start at 0; the new id is not returned. A program
// that does not exist fails through the foreign key and nothing is stored.
void insert_coach(db::Transaction& transaction, std::optional<std::int64_t> program,
                  const engine::world::GeneratedCoach& coach, std::int64_t debut, bool original);

}  // namespace app::world
