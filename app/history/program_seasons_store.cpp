/*
 * Reads season rows with record, finish, runs and coach, for one program, one year or a single
 * season, and writes them as JSON. Three queries share one column order, put together from macros,
 * so read_row can decode any of them by position. load_season_rows returns rows in query order
 * without class ranks; the two program loaders add the class rank with a lookup per season. The
 * sort functions offer two orders: newest first, or deepest finish first.
 */
#include "app/history/program_seasons_store.hpp"

#include <algorithm>
#include <limits>

#include "app/achievements/class_ranks_store.hpp"
#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/history/finish_field.hpp"

namespace app::history {
namespace {

// The runs in one column of the season's played games where the program is on one side: each
// side is its own index lookup.
#define RUNS_OF(runs, side)                                         \
  "(SELECT COALESCE(SUM(g." runs "), 0) FROM games g WHERE g." side \
  " = s.program_id "                                                \
  "AND g.year = s.year AND g.home_runs IS NOT NULL)"

// Columns 0 to 12 of read_row. The runs must follow as 13 and 14 and the coach as 15 and 16; a
// column added or moved here shifts the reads there.
#define SEASON_COLUMNS                                                              \
  "SELECT s.program_id, p.school, c.abbrev, s.year, s.w, s.l, s.conf_w, s.conf_l, " \
  "s.conf_rank, s.rpi_rank, s.finish, s.prestige_before, s.prestige_after, "

// Runs for, then runs against. A 5-3 home win and a 2-6 away loss give 5 + 2 = 7 for and 3 + 6 = 9
// against.
#define PROGRAM_RUNS                                                                        \
  RUNS_OF("home_runs", "home_id")                                                           \
  " + " RUNS_OF("away_runs", "away_id") ", " RUNS_OF("away_runs", "home_id") " + " RUNS_OF( \
      "home_runs", "away_id") ", "

// Begins with the last two columns, so it must come straight after the runs. LEFT JOIN keeps a
// season without an evaluation or coach row, with nulls in their place.
#define SEASON_JOINS                                                            \
  "e.coach_id, co.first_name || ' ' || co.last_name "                           \
  "FROM seasons s JOIN programs p ON p.id = s.program_id "                      \
  "JOIN conferences c ON c.id = COALESCE(s.conference_id, p.conference_id) "    \
  "LEFT JOIN evaluations e ON e.program_id = s.program_id AND e.year = s.year " \
  "LEFT JOIN coaches co ON co.id = e.coach_id "

// Rows equal on what callers sort by keep one order, whatever plan the database picks.
constexpr const char* kByProgramSql = SEASON_COLUMNS PROGRAM_RUNS SEASON_JOINS
    "WHERE s.program_id = ?1 ORDER BY s.year, s.program_id";

constexpr const char* kByProgramYearSql =
    SEASON_COLUMNS PROGRAM_RUNS SEASON_JOINS "WHERE s.program_id = ?1 AND s.year = ?2";

// A whole year's rows sum its played games once, read by the year's index, rather than four
// lookups for each of the year's programs.
constexpr const char* kByYearSql =
    "WITH sides(program_id, runs_for, runs_against) AS ("
    "SELECT home_id, home_runs, away_runs FROM games WHERE year = ?1 AND home_runs IS NOT NULL "
    "UNION ALL "
    "SELECT away_id, away_runs, home_runs FROM games WHERE year = ?1 AND home_runs IS NOT NULL), "
    "runs(program_id, runs_for, runs_against) AS ("
    "SELECT program_id, SUM(runs_for), SUM(runs_against) FROM sides GROUP BY "
    "program_id) " SEASON_COLUMNS
    "COALESCE(r.runs_for, 0), COALESCE(r.runs_against, 0), " SEASON_JOINS
    "LEFT JOIN runs r ON r.program_id = s.program_id "
    "WHERE s.year = ?1 ORDER BY s.year, s.program_id";

#undef SEASON_JOINS
#undef PROGRAM_RUNS
#undef SEASON_COLUMNS
#undef RUNS_OF

// The range is checked before the cast, which would turn -1 into 4294967295 without an error.
std::uint32_t count(const db::Statement& statement, int column) {
  const std::int64_t value = db::strict_int(statement, column);
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max())
    throw AppError::db("column " + std::to_string(column) +
                       " out of range: " + std::to_string(value));
  return static_cast<std::uint32_t>(value);
}

SeasonRow read_row(const db::Statement& statement) {
  SeasonRow row;
  row.program_id = db::strict_int(statement, 0);
  row.school = db::strict_text(statement, 1);
  row.conference = db::strict_text(statement, 2);
  row.year = db::strict_int(statement, 3);
  row.w = count(statement, 4);
  row.l = count(statement, 5);
  row.conf_w = count(statement, 6);
  row.conf_l = count(statement, 7);
  row.conf_rank = count(statement, 8);
  if (!statement.is_null(9)) row.rpi_rank = count(statement, 9);
  row.finish = engine::history::read_stored_finish(db::strict_text(statement, 10));
  row.prestige_before = db::strict_int(statement, 11);
  row.prestige_after = db::strict_int(statement, 12);
  row.runs_for = db::strict_int(statement, 13);
  row.runs_against = db::strict_int(statement, 14);
  // A coach_id whose coaches row is gone keeps the id and leaves the name none, as joining text
  // with a null gives null in SQL.
  if (!statement.is_null(15)) {
    row.coach_id = db::strict_int(statement, 15);
    row.coach = statement.column_optional_text(16);
  }
  return row;
}

}  // namespace

// Both queries take their value as ?1. In the year query UNION ALL keeps every game side: with
// UNION, two 5-3 home wins of one program would merge and count as 5 runs instead of 10.
std::vector<SeasonRow> load_season_rows(db::Connection& connection, SeasonFilter filter,
                                        std::int64_t value) {
  auto statement = connection.cached(filter == SeasonFilter::Program ? kByProgramSql : kByYearSql);
  statement->bind(1, value);
  std::vector<SeasonRow> rows;
  while (statement->step()) rows.push_back(read_row(*statement));
  return rows;
}

namespace {

// Without a class rank for that year the field stays none.
void fill_class_rank(db::Connection& connection, std::int64_t program_id, SeasonRow& row) {
  if (const auto rank = achievements::class_rank(connection, program_id, row.year))
    row.class_rank = static_cast<std::uint64_t>(*rank);
}

}  // namespace

std::vector<SeasonRow> load_program_seasons(db::Connection& connection, std::int64_t program_id) {
  std::vector<SeasonRow> rows = load_season_rows(connection, SeasonFilter::Program, program_id);
  for (SeasonRow& row : rows) fill_class_rank(connection, program_id, row);
  // The query gives the oldest year first; callers get the newest first.
  sort_program_seasons(rows);
  return rows;
}

std::optional<SeasonRow> load_program_season(db::Connection& connection, std::int64_t program_id,
                                             std::int64_t year) {
  auto statement = connection.cached(kByProgramYearSql);
  statement->bind_all(program_id, year);
  // No row means the season, its program or its conference is missing, and the class rank is then
  // not looked up.
  if (!statement->step()) return std::nullopt;
  SeasonRow row = read_row(*statement);
  fill_class_rank(connection, program_id, row);
  return row;
}

// The sort is stable, so rows of the same year keep the order they came in.
void sort_program_seasons(std::vector<SeasonRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const SeasonRow& a, const SeasonRow& b) { return a.year > b.year; });
}

// A season without an RPI rank counts as 999: a Champion ranked 20th comes first, then a Cws team
// ranked 5th, then an unranked Cws team.
void sort_review_seasons(std::vector<SeasonRow>& rows) {
  const auto rank = [](const SeasonRow& row) { return row.rpi_rank.value_or(999u); };
  std::stable_sort(rows.begin(), rows.end(), [&](const SeasonRow& a, const SeasonRow& b) {
    if (a.finish != b.finish) return a.finish > b.finish;
    return rank(a) < rank(b);
  });
}

// class_rank is null for rows straight from load_season_rows, which does not look it up.
Json season_row_json(const SeasonRow& row) {
  Json json = Json::object();
  json["program_id"] = row.program_id;
  json["school"] = row.school;
  json["conference"] = row.conference;
  json["year"] = row.year;
  json["w"] = row.w;
  json["l"] = row.l;
  json["conf_w"] = row.conf_w;
  json["conf_l"] = row.conf_l;
  json["conf_rank"] = row.conf_rank;
  json["rpi_rank"] = or_null(row.rpi_rank);
  json["class_rank"] = or_null(row.class_rank);
  write_finish_field(json, "finish", row.finish);
  json["prestige_before"] = row.prestige_before;
  json["prestige_after"] = row.prestige_after;
  json["runs_for"] = row.runs_for;
  json["runs_against"] = row.runs_against;
  json["coach_id"] = or_null(row.coach_id);
  json["coach"] = or_null(row.coach);
  return json;
}

}  // namespace app::history
