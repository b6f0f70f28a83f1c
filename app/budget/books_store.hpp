#pragma once
// What the year-end money steps read about every program's season: the programs themselves,
// their records, home games, hosting, payroll and roster. Failures are AppError::db.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/booster_season.hpp"
#include "engine/finance/program_location.hpp"

namespace app::budget {

struct BooksProgram {
  engine::finance::ProgramLocation location;
  std::string persona;  // as stored
};

// Every program, ordered by id.
std::vector<BooksProgram> load_books_programs(db::Connection& connection);

struct SeasonRecord {
  std::int64_t w = 0;
  std::int64_t l = 0;
  std::string finish;  // as stored
};

// Program id -> its season row of `year`.
std::unordered_map<std::int64_t, SeasonRecord> load_season_records(db::Connection& connection,
                                                                   std::int64_t year);

// Program id -> the games of `year` it played at home that have a result, of every stage.
std::unordered_map<std::int64_t, std::int64_t> load_home_games(db::Connection& connection,
                                                               std::int64_t year);

// The programs seeded first in a bracket of `stage` in `year`.
std::set<std::int64_t> load_bracket_hosts(db::Connection& connection, std::int64_t year,
                                          const char* stage);

// The summed salaries of the program's coaches (0 without any).
std::int64_t load_payroll(db::Connection& connection, std::int64_t program_id);

// The program's rostered players of a high-school class before `year`.
std::int64_t count_rostered(db::Connection& connection, std::int64_t program_id, std::int64_t year);

struct ClosingProgram {
  std::int64_t id = 0;
  std::int64_t prestige = 0;
  std::string state;
  engine::finance::ClosingSeason season;
};

// The programs with a season row of `year`, in id order, with that season. A win, loss or
// conference-rank count outside 0 to 4,294,967,295 is a damaged row.
std::vector<ClosingProgram> load_closing_programs(db::Connection& connection, std::int64_t year);

}  // namespace app::budget
