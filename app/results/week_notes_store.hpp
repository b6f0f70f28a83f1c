#pragma once
// The reads behind the league's week notes: the programs by school, the played regular-season
// games up to a day, and one program's weekend games. Only reads; failures are AppError::db.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::results {

struct NoteProgram {
  std::int64_t id = 0;
  std::string school;
  std::int64_t conference_id = 0;  // the current one
};

// Every program by school (bytes), then id.
std::vector<NoteProgram> load_note_programs(db::Connection& connection);

struct NoteGame {
  std::int32_t day = 0;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::int64_t home_runs = 0;
  std::int64_t away_runs = 0;
  bool conference = false;
};

// The played "regular" games of `year` with day < `end_day`, by day and then id.
std::vector<NoteGame> load_note_games(db::Connection& connection, std::int64_t year,
                                      std::int64_t end_day);

// One played game from a program's side.
struct SeriesGame {
  bool home = false;
  std::int64_t opponent_id = 0;
  std::string opponent;  // its school
  bool won = false;
};

// The program's played "regular" games of `year` on days first_day + 4 to first_day + 6, by day
// and then id.
std::vector<SeriesGame> load_weekend_games(db::Connection& connection, std::int64_t year,
                                           std::int64_t first_day, std::int64_t program);

// The program's school; AppError::db when it has no row.
std::string load_school(db::Connection& connection, std::int64_t program);

}  // namespace app::results
