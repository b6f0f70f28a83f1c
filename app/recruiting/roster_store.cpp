/*
 * Reads programs and rostered players directly from the tables, going to the database on each
 * call. Columns are fetched by position, so a change to a SELECT list must be matched in the
 * indexes below it.
 */
#include "app/recruiting/roster_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/save/stored_position.hpp"

namespace app::recruiting {

std::vector<ProgramRow> load_program_rows(db::Connection& connection) {
  auto statement =
      connection.cached("SELECT id, prestige, lat, lon, roster_limit FROM programs ORDER BY id");
  std::vector<ProgramRow> programs;
  while (statement->step()) {
    programs.push_back(ProgramRow{
        .id = db::strict_int(*statement, 0),
        .prestige = db::strict_int(*statement, 1),
        .lat = statement->column_double(2),
        .lon = statement->column_double(3),
        .roster_limit = db::strict_int(*statement, 4),
    });
  }
  return programs;
}

// The map creates a program's counts when its first player turns up, which is why a program with
// an empty roster has no entry.
std::map<std::int64_t, engine::world::PositionCounts> count_rostered_positions(
    db::Connection& connection) {
  auto statement =
      connection.cached("SELECT program_id, position FROM players WHERE status = 'rostered'");
  std::map<std::int64_t, engine::world::PositionCounts> counts;
  while (statement->step()) {
    const std::int64_t program_id = db::strict_int(*statement, 0);
    ++counts[program_id]
            [engine::position_index(save::read_position(db::strict_text(*statement, 1)))];
  }
  return counts;
}

// Each SUM adds up comparisons worth 0 or 1. For year 2030, players of classes 2028, 2029 and 2030
// with stars, plus one of 2030 without, give 2 returning and 1 signed. SUM over no rows is NULL,
// hence the COALESCE to 0.
RosterCounts roster_counts(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT COALESCE(SUM(hs_class < ?2), 0), "
      "COALESCE(SUM(hs_class = ?2 AND stars IS NOT NULL), 0) "
      "FROM players WHERE program_id = ?1 AND status = 'rostered'");
  statement->bind(1, program_id);
  statement->bind(2, year);
  // An aggregate without GROUP BY yields exactly one row, even for an empty roster, so the result
  // of the step is not tested.
  statement->step();
  return {static_cast<std::uint32_t>(db::strict_int(*statement, 0)),
          static_cast<std::uint32_t>(db::strict_int(*statement, 1))};
}

std::int64_t program_roster_limit(db::Connection& connection, std::int64_t program_id) {
  auto statement = connection.cached("SELECT roster_limit FROM programs WHERE id = ?1");
  statement->bind(1, program_id);
  if (!statement->step()) throw AppError::no_rows();
  return db::strict_int(*statement, 0);
}

}  // namespace app::recruiting
