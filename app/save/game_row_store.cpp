/*
 * Reads and writes the row with id 1 of the game table, which holds a save's seed, year, phase,
 * player program and recruiting calendar. The reads take a connection, throw AppError::no_rows
 * when the row is missing and pass stored values through the strict readers of db. The writes
 * commit nothing themselves, so a caller's transaction decides when they land together with its
 * other changes. insert_game_row has to come first in a new save: an UPDATE that matches no row is
 * no error to SQLite.
 */
#include "app/save/game_row_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/parse_error.hpp"

namespace app::save {
namespace {

// Runs a query for one integer: the SQL must put it in the first column, and only the first row is
// read.
std::int64_t game_row_int(db::Connection& connection, std::string_view sql) {
  auto statement = connection.cached(sql);
  if (!statement->step()) throw AppError::no_rows();
  return db::strict_int(*statement, 0);
}

}  // namespace

engine::Phase read_phase(std::string_view text) {
  try {
    return engine::parse_phase(text);
  } catch (const engine::ParseError& error) {
    // A parse failure here means the stored text is bad, so it is rethrown as a fault of the save,
    // with the parser's message kept.
    throw AppError::damaged(error.what());
  }
}

GameRow load_game_row(db::Connection& connection) {
  // The reads below go by position, so a column added or moved here must be matched by the indexes
  // 0 to 3.
  auto cached =
      connection.cached("SELECT seed, year, phase, user_program_id FROM game WHERE id = 1");
  db::Statement& statement = *cached;
  if (!statement.step()) throw AppError::no_rows();
  GameRow row;
  row.seed = db::strict_int(statement, 0);
  row.year = db::strict_int(statement, 1);
  row.phase = read_phase(db::strict_text(statement, 2));
  // NULL leaves the optional empty, which require_program later turns into its refusal.
  if (!statement.is_null(3)) row.user_program_id = db::strict_int(statement, 3);
  return row;
}

std::int64_t load_current_year(db::Connection& connection) {
  return game_row_int(connection, "SELECT year FROM game WHERE id = 1");
}

std::int64_t require_program(const GameRow& row) {
  if (!row.user_program_id) throw AppError::fixed("choose a program first");
  return *row.user_program_id;
}

void set_phase(db::Transaction& transaction, engine::Phase phase, bool new_year) {
  auto statement =
      transaction.connection().cached("UPDATE game SET phase = ?1, year = year + ?2 WHERE id = 1");
  // One statement serves both cases by adding 1 or 0: with new_year, 2027 becomes 2028 in the same
  // write as the phase.
  statement->bind_all(engine::phase_name(phase), std::int64_t{new_year ? 1 : 0}).run();
}

void set_user_program(db::Transaction& transaction, std::int64_t program_id) {
  auto statement =
      transaction.connection().cached("UPDATE game SET user_program_id = ?1 WHERE id = 1");
  statement->bind(1, program_id).run();
}

std::int64_t load_recruiting_week(db::Connection& connection) {
  return game_row_int(connection, "SELECT recruiting_week FROM game WHERE id = 1");
}

std::int64_t load_signing_wave(db::Connection& connection) {
  return game_row_int(connection, "SELECT signing_wave FROM game WHERE id = 1");
}

void insert_game_row(db::Transaction& transaction, std::string_view name, std::uint64_t seed,
                     std::int64_t year, engine::Phase phase) {
  auto statement = transaction.connection().prepare(
      "INSERT INTO game (id, name, seed, created_at, year, phase)"
      " VALUES (1, ?1, ?2, datetime('now'), ?3, ?4)");
  // SQLite integers are signed, so the cast keeps the bits and not the value: a seed of 2^64 - 1
  // is stored as -1, and load_game_row returns that signed form.
  statement.bind_all(name, static_cast<std::int64_t>(seed), year, engine::phase_name(phase)).run();
}

void rewind_to_recruiting(db::Transaction& transaction, std::int64_t year) {
  // The year is set outright, not counted back, and recruiting_week and signing_wave stay as they
  // were.
  auto statement = transaction.connection().prepare(
      "UPDATE game SET year=?1,phase='recruiting',user_program_id=NULL WHERE id=1");
  statement.bind(1, year).run();
}

void open_recruiting_week_one(db::Connection& connection) {
  connection.cached("UPDATE game SET recruiting_week = 1, signing_wave = 0 WHERE id = 1")->run();
}

void set_recruiting_week(db::Connection& connection, std::int64_t week) {
  auto statement = connection.cached("UPDATE game SET recruiting_week = ?1 WHERE id = 1");
  statement->bind(1, week).run();
}

void close_recruiting_calendar(db::Transaction& transaction) {
  transaction.connection()
      .cached("UPDATE game SET recruiting_week = 0, signing_wave = 0 WHERE id = 1")
      ->run();
}

void advance_recruiting_week(db::Transaction& transaction) {
  // Adds to whatever week is stored, with no cap in the SQL: 4 becomes 5, and stopping at
  // kRecruitingDone is up to the caller.
  transaction.connection()
      .cached("UPDATE game SET recruiting_week = recruiting_week + 1 WHERE id = 1")
      ->run();
}

void count_signing_wave(db::Transaction& transaction) {
  transaction.connection()
      .cached("UPDATE game SET signing_wave = signing_wave + 1 WHERE id = 1")
      ->run();
}

}  // namespace app::save
