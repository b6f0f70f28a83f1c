/*
 * Answers two questions that frame a week report: which regular-season days of a year are the
 * latest played and the last scheduled, and which conference a program is in.
 */
#include "app/results/week_report_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::results {
namespace {

std::optional<std::int64_t> optional_int(const db::Statement& row, int column) {
  return row.is_null(column) ? std::nullopt : std::optional(db::strict_int(row, column));
}

}  // namespace

// The CASE turns unplayed games into nulls, which MAX skips: with days 1 and 3 played and day 95
// open, the result is 3 and 95. A year without games still yields one row, with both columns null,
// so the step goes unchecked.
RegularSeasonDays load_regular_season_days(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT MAX(CASE WHEN home_runs IS NOT NULL THEN day END), MAX(day) FROM games "
      "WHERE year = ?1 AND stage = 'regular'");
  statement->bind(1, year);
  statement->step();
  return {optional_int(*statement, 0), optional_int(*statement, 1)};
}

ProgramConference load_program_conference(db::Connection& connection, std::int64_t program) {
  auto statement = connection.cached(
      "SELECT c.id, c.abbrev FROM programs p JOIN conferences c ON c.id = p.conference_id "
      "WHERE p.id = ?1");
  statement->bind(1, program);
  if (!statement->step()) throw AppError::no_rows();
  return {db::strict_int(*statement, 0), db::strict_text(*statement, 1)};
}

}  // namespace app::results
