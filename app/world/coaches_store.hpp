#pragma once
// The SQL of the coaches table. Writers that take a transaction run inside the caller's.
// Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <vector>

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

// A head coach at a program who has no hire year yet, with the program's current prestige.
struct UnhiredHead {
  std::int64_t coach_id = 0;
  std::int64_t program_id = 0;
  std::int64_t prestige = 0;
};

// Every such head coach, in the order the query gives them.
std::vector<UnhiredHead> load_heads_without_hire_year(db::Connection& connection);

void set_hire(db::Transaction& transaction, std::int64_t coach_id, std::int64_t hired_year,
              std::int64_t hire_prestige);

// A coach's mean rating over recruiting, scouting and development, and whether he is a head coach.
struct CoachMean {
  std::int64_t coach_id = 0;
  double mean = 0;
  bool head = false;
};

// Every coach, with or without a program.
std::vector<CoachMean> load_coach_means(db::Connection& connection);

void set_salary(db::Transaction& transaction, std::int64_t coach_id, std::int64_t salary);

// The program's head coach draws no salary (the player's own coach).
void clear_head_salary(db::Transaction& transaction, std::int64_t program_id);

}  // namespace app::world
