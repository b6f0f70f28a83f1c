/*
 * Answers which seasons have closed and where a program played, straight from the seasons table.
 * Nothing is cached here but the statements, so each call sees the table as it stands.
 */
#include "app/season/seasons_store.hpp"

#include "app/db/rows.hpp"

namespace app::season {
namespace {

std::optional<std::int64_t> single_optional_year(db::Connection& connection, const char* sql) {
  auto statement = connection.cached(sql);
  // MIN and MAX without GROUP BY yield exactly one row even over an empty table, with NULL as its
  // value; hence the step result is not tested but the column is.
  statement->step();
  if (statement->is_null(0)) return std::nullopt;
  return db::strict_int(*statement, 0);
}

}  // namespace

std::optional<std::int64_t> first_season_year(db::Connection& connection) {
  return single_optional_year(connection, "SELECT MIN(year) FROM seasons");
}

std::int64_t first_season_year(db::Connection& connection, std::int64_t current_year) {
  return first_season_year(connection).value_or(current_year);
}

std::optional<std::int64_t> latest_season_year(db::Connection& connection) {
  return single_optional_year(connection, "SELECT MAX(year) FROM seasons");
}

std::vector<std::int64_t> season_years(db::Connection& connection) {
  // DISTINCT is needed because every program has its own row for a year.
  auto statement = connection.cached("SELECT DISTINCT year FROM seasons ORDER BY year");
  return db::collect_i64_rows(*statement);
}

std::optional<std::int64_t> season_conference(db::Connection& connection, std::int64_t program_id,
                                              std::int64_t year) {
  auto statement =
      connection.cached("SELECT conference_id FROM seasons WHERE program_id = ?1 AND year = ?2");
  statement->bind(1, program_id).bind(2, year);
  // A missing row ends here; otherwise the column's own optional is passed on, so a caller cannot
  // tell the two kinds of none apart.
  if (!statement->step()) return std::nullopt;
  return statement->column_optional_int(0);
}

}  // namespace app::season
