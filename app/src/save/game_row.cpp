/*
 * Loads the single game row into a GameRow and turns an unreadable phase into a damaged-save
 * error, so callers deal with AppError rather than the engine's ParseError.
 */
#include "save/game_row.hpp"

#include "db/rows.hpp"
#include "error.hpp"
#include "parse_error.hpp"

namespace app {

engine::Phase read_phase(std::string_view text) {
  try {
    return engine::parse_phase(text);
  } catch (const engine::ParseError& error) {
    throw AppError::damaged(error.what());
  }
}

GameRow load_game_row(db::Connection& connection) {
  auto cached = connection.cached("SELECT seed, year, phase, user_program_id FROM game WHERE id = 1");
  db::Statement& statement = *cached;
  if (!statement.step()) throw AppError::db("query returned no rows");
  GameRow row;
  row.seed = db::strict_int(statement, 0);
  row.year = db::strict_int(statement, 1);
  row.phase = read_phase(db::strict_text(statement, 2));
  // A NULL program leaves the optional empty, which require_program later turns into a refusal.
  if (!statement.is_null(3)) row.user_program_id = db::strict_int(statement, 3);
  return row;
}

// Commands that need a program call this instead of dereferencing the optional, which would be
// undefined when empty.
std::int64_t require_program(const GameRow& row) {
  if (!row.user_program_id) throw AppError::fixed("choose a program first");
  return *row.user_program_id;
}

}  // namespace app
