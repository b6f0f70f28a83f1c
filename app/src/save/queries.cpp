/*
 * Small read-only lookups over the save, each through a statement from the connection's cache.
 * Where a row may rightly be absent the answer is an empty optional; the game row's own columns
 * must exist, so there a missing row throws.
 */
#include "save/queries.hpp"

#include "db/rows.hpp"
#include "error.hpp"

namespace app {
namespace {

// Reads the first column of the first row; the SQL is expected to select one integer.
std::int64_t game_row_int(db::Connection& connection, std::string_view sql) {
  auto statement = connection.cached(sql);
  if (!statement->step()) throw AppError::db("query returned no rows");
  return db::strict_int(*statement, 0);
}

}  // namespace

std::optional<std::int64_t> next_unplayed_day(db::Connection& connection, std::int64_t year) {
  auto cached = connection.cached("SELECT MIN(day) FROM games WHERE year = ?1 AND home_runs IS NULL");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  // MIN without GROUP BY yields one row even when no game matches, so the step's result is not
  // tested; the NULL in that row means no unplayed day is left.
  statement.step();
  if (statement.is_null(0)) return std::nullopt;
  return db::strict_int(statement, 0);
}

std::int64_t load_recruiting_week(db::Connection& connection) {
  return game_row_int(connection, "SELECT recruiting_week FROM game WHERE id = 1");
}

std::int64_t load_signing_wave(db::Connection& connection) {
  return game_row_int(connection, "SELECT signing_wave FROM game WHERE id = 1");
}

// Reads only the first row's id, and none when the table is empty.
std::optional<std::int64_t> live_game_ids(db::Connection& connection) {
  auto cached = connection.cached("SELECT game_id FROM live_games");
  db::Statement& statement = *cached;
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

// The condition is SQL text placed at the end of the statement, so it may carry its own ORDER BY;
// the values go in separately as parameters 1 and 2. Only the first row is used, so a condition
// matching several games should order them.
std::optional<GameRef> query_games(db::Connection& connection, std::string_view condition, std::int64_t first,
                                   std::int64_t second) {
  auto cached =
      connection.cached("SELECT id, stage, home_id, away_id, day, managed FROM games WHERE " + std::string(condition));
  db::Statement& statement = *cached;
  statement.bind_all(first, second);
  if (!statement.step()) return std::nullopt;
  // The columns are read in the order of the SELECT, which must match GameRef's fields; any
  // non-zero managed counts as true.
  return GameRef{db::strict_int(statement, 0), db::strict_text(statement, 1), db::strict_int(statement, 2),
                 db::strict_int(statement, 3), db::strict_int(statement, 4), db::strict_int(statement, 5) != 0};
}

// None means the program has no head coach at the moment.
std::optional<std::int64_t> head_coach_id(db::Connection& connection, std::int64_t program_id) {
  auto cached = connection.cached("SELECT id FROM coaches WHERE program_id = ?1 AND role = 'head'");
  db::Statement& statement = *cached;
  statement.bind(1, program_id);
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

}  // namespace app
