#pragma once
// The SQL of the coaches table. Writers that take a transaction run inside the caller's.
// Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <string>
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

// The development rating of every coach of the program, head coach and assistants.
std::vector<std::int32_t> load_development_ratings(db::Connection& connection,
                                                   std::int64_t program_id);

// What the player enters for his coach when he takes a program over.
struct CoachTakeover {
  std::string first_name;  // trimmed
  std::string last_name;
  std::int32_t recruiting = 0;
  std::int32_t scouting = 0;
  std::int32_t development = 0;
};

// The head coach becomes the player's coach: the entered names and split, no salary, hired in
// the game row's year at the program's present prestige.
void take_over_head_coach(db::Transaction& transaction, std::int64_t coach_id,
                          std::int64_t program_id, const CoachTakeover& coach);

// Coach points paid by an evaluation, added to those he holds.
void add_coach_points(db::Transaction& transaction, std::int64_t coach_id, std::int64_t points);

// A fired computer head coach leaves his program and joins the market as an assistant, without
// hire data.
void release_fired_coach(db::Transaction& transaction, std::int64_t coach_id);

// A retired coach leaves his program for good.
void retire_coach(db::Transaction& transaction, std::int64_t coach_id);

// A head coach takes another program's head job: hired for `hired_year` at its prestige. His
// ratings and points stay.
void move_head_coach(db::Transaction& transaction, std::int64_t coach_id, std::int64_t program_id,
                     std::int64_t hired_year, std::int64_t hire_prestige);

// A generated head coach for a vacant program, first coaching (and debuting) in `first_season`.
void insert_head_coach(db::Transaction& transaction, std::int64_t program_id,
                       const engine::world::GeneratedCoach& coach, std::int64_t salary,
                       std::int64_t first_season, std::int64_t hire_prestige);

}  // namespace app::world
