/*
 * Reads season data for the year-end steps, either as lists in program id order, as lookups by
 * program id or as single totals. A program with nothing to report is absent from a lookup, so
 * callers must take a missing key as no record, no home games or not a host. The finish is handed
 * on as text in the season records but already parsed for the closing programs.
 */
#include "app/budget/books_store.hpp"

#include <limits>
#include <string>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/history/finish.hpp"
#include "engine/saturating.hpp"

namespace app::budget {

std::vector<BooksProgram> load_books_programs(db::Connection& connection) {
  auto rows = connection.cached(
      "SELECT id, conference_id, prestige, lat, lon, persona FROM programs ORDER BY id");
  std::vector<BooksProgram> programs;
  while (rows->step()) {
    // The braces fill the location and then persona by position, so the column order of the SELECT
    // has to follow the order of the fields.
    programs.push_back(
        {{db::strict_int(*rows, 0), db::strict_int(*rows, 1), db::strict_int(*rows, 2),
          db::strict_real(*rows, 3), db::strict_real(*rows, 4)},
         db::strict_text(*rows, 5)});
  }
  return programs;
}

std::unordered_map<std::int64_t, SeasonRecord> load_season_records(db::Connection& connection,
                                                                   std::int64_t year) {
  auto rows = connection.cached("SELECT program_id, w, l, finish FROM seasons WHERE year = ?1");
  rows->bind(1, year);
  std::unordered_map<std::int64_t, SeasonRecord> records;
  while (rows->step())
    records[db::strict_int(*rows, 0)] = {db::strict_int(*rows, 1), db::strict_int(*rows, 2),
                                         db::strict_text(*rows, 3)};
  return records;
}

std::unordered_map<std::int64_t, std::int64_t> load_home_games(db::Connection& connection,
                                                               std::int64_t year) {
  // A game without a result has NULL home_runs and isn't counted; GROUP BY yields no row for a
  // program without home games.
  auto rows = connection.cached(
      "SELECT home_id, COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NOT NULL "
      "GROUP BY home_id");
  rows->bind(1, year);
  std::unordered_map<std::int64_t, std::int64_t> games;
  while (auto row = db::next_id_pair_row(*rows)) games[row->first] = row->second;
  return games;
}

std::set<std::int64_t> load_bracket_hosts(db::Connection& connection, std::int64_t year,
                                          const char* stage) {
  auto rows = connection.cached(
      "SELECT t.program_id FROM bracket_teams t JOIN brackets b ON b.id = t.bracket_id "
      "WHERE b.year = ?1 AND b.stage = ?2 AND t.seed = 1");
  rows->bind_all(year, stage);
  const auto ids = db::collect_i64_rows(*rows);
  return {ids.begin(), ids.end()};
}

std::int64_t load_payroll(db::Connection& connection, std::int64_t program_id) {
  auto rows = connection.cached("SELECT salary FROM coaches WHERE program_id = ?1");
  rows->bind(1, program_id);
  // Added up row by row so that a total too large for 64 bits saturates instead of overflowing.
  std::int64_t total = 0;
  while (rows->step()) total = engine::saturating_sum({total, db::strict_int(*rows, 0)});
  return total;
}

std::int64_t count_rostered(db::Connection& connection, std::int64_t program_id,
                            std::int64_t year) {
  // For year 2030 a rostered player of class 2029 counts and one of class 2030 does not.
  auto statement = connection.cached(
      "SELECT COUNT(*) FROM players WHERE program_id = ?1 AND status = 'rostered' AND "
      "hs_class < ?2");
  statement->bind_all(program_id, year);
  // COUNT without GROUP BY yields one row even when nobody matches, so zero players needs no
  // separate case.
  statement->step();
  return db::strict_int(*statement, 0);
}

namespace {

std::uint32_t strict_count(const db::Statement& statement, int column) {
  const std::int64_t value = db::strict_int(statement, column);
  // Checked before the narrowing cast, which would wrap silently: 4,294,967,296 would become 0 and
  // -1 would become 4,294,967,295.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max())
    throw AppError::db("column " + std::to_string(column) + " is out of range");
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::vector<ClosingProgram> load_closing_programs(db::Connection& connection, std::int64_t year) {
  auto rows = connection.cached(
      "SELECT p.id, p.prestige, p.state, s.w, s.l, s.conf_rank, s.finish FROM programs p "
      "JOIN seasons s ON s.program_id = p.id AND s.year = ?1 ORDER BY p.id");
  rows->bind(1, year);
  std::vector<ClosingProgram> programs;
  // Columns 3 to 5 are wins, losses and conference rank; one out of range throws, and the caller
  // gets no partial list.
  while (rows->step())
    programs.push_back({db::strict_int(*rows, 0),
                        db::strict_int(*rows, 1),
                        db::strict_text(*rows, 2),
                        {strict_count(*rows, 3), strict_count(*rows, 4), strict_count(*rows, 5),
                         engine::history::read_stored_finish(db::strict_text(*rows, 6))}});
  return programs;
}

}  // namespace app::budget
