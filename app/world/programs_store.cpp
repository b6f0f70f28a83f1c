/*
 * Read-only queries that turn program and conference rows into a vector for the schedule draw or
 * into maps keyed by id. The loops give an empty container for an empty table, while the lookup of
 * a single program treats a missing row as an error.
 */
#include "app/world/programs_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::world {

std::vector<engine::season::ScheduleProgram> load_schedule_programs(db::Connection& connection) {
  // Columns are selected in the order the schedule's struct is filled, by position. Sorting by id
  // keeps the sequence independent of how SQLite walks the table.
  auto statement =
      connection.cached("SELECT id, conference_id, lat, lon FROM programs ORDER BY id");
  std::vector<engine::season::ScheduleProgram> programs;
  while (statement->step())
    programs.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                        db::strict_real(*statement, 2), db::strict_real(*statement, 3)});
  return programs;
}

std::map<std::int64_t, std::int64_t> load_prestige_by_program(db::Connection& connection) {
  // No ORDER BY is needed, since the map sorts by program id itself.
  auto statement = connection.cached("SELECT id, prestige FROM programs");
  std::map<std::int64_t, std::int64_t> prestige;
  while (auto row = db::next_id_pair_row(*statement)) prestige[row->first] = row->second;
  return prestige;
}

std::map<std::int64_t, std::string> load_program_schools(db::Connection& connection) {
  auto rows = connection.cached("SELECT id, school FROM programs");
  return db::load_id_text_map(*rows);
}

std::map<std::int64_t, std::int64_t> load_program_conferences(db::Connection& connection) {
  // Keyed by program because several programs can share one conference.
  auto statement = connection.cached("SELECT id, conference_id FROM programs");
  std::map<std::int64_t, std::int64_t> conferences;
  while (auto row = db::next_id_pair_row(*statement)) conferences[row->first] = row->second;
  return conferences;
}

std::map<std::int64_t, std::string> load_conference_abbrevs(db::Connection& connection) {
  auto rows = connection.cached("SELECT id, abbrev FROM conferences");
  return db::load_id_text_map(*rows);
}

std::int64_t program_prestige(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached("SELECT prestige FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  // No row means an unknown id; this has to be settled before a column is read.
  if (!statement->step()) throw AppError::db("no program " + std::to_string(program_id));
  return db::strict_int(*statement, 0);
}

}  // namespace app::world
