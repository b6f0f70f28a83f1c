/*
 * Turns stored bracket rows into the values the engine's bracket rules work on, and answers a few
 * questions straight from SQL. Text or numbers the engine could not take are reported as a damaged
 * save at the point of reading. To learn where a bracket stands, its teams and games are loaded
 * and handed to the engine, whose own error is turned into the same kind of failure.
 */
#include "app/season/brackets_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"

namespace app::season {
namespace {

// Compares against the engine's own text for each format, so the spelling lives in one place. A
// new format must be added to this list, or saves that use it are refused as damaged.
BracketFormat parse_bracket_format(const std::string& text) {
  for (BracketFormat format :
       {BracketFormat::DoubleElim, BracketFormat::Series, BracketFormat::Single})
    if (engine::season::bracket_format_text(format) == text) return format;
  throw AppError::damaged("unknown bracket format '" + text + "'");
}

// One row of (slot, home_id, away_id, home_runs, away_runs).
engine::season::BracketGame read_bracket_game(const db::Statement& row, std::int64_t bracket_id) {
  const std::int64_t slot = db::strict_int(row, 0);
  // Checked before the cast, which would otherwise wrap: slot 256 would become 0 and pass for
  // another game.
  if (slot < 0 || slot > 255)
    throw AppError::damaged("bracket " + std::to_string(bracket_id) + ": game slot " +
                            std::to_string(slot));
  engine::season::BracketGame game{std::nullopt, std::nullopt, static_cast<std::uint8_t>(slot)};
  // One missing score is enough to leave winner and loser empty; the game still counts as a
  // scheduled slot.
  if (row.is_null(3) || row.is_null(4)) return game;
  const std::int64_t home = db::strict_int(row, 1);
  const std::int64_t away = db::strict_int(row, 2);
  // Column 4 is the away side. With home 4 and away 6 the test 6 < 4 fails, so the away program
  // becomes the winner and the home one the loser.
  const bool home_won = db::strict_int(row, 4) < db::strict_int(row, 3);
  game.winner = home_won ? home : away;
  game.loser = home_won ? away : home;
  return game;
}

}  // namespace

std::vector<Bracket> load_brackets(db::Connection& connection, std::int64_t year) {
  auto cached = connection.cached(
      "SELECT id, stage, number, format, first_day, champion_id FROM brackets WHERE year = ?1 "
      "ORDER BY id");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  std::vector<Bracket> brackets;
  while (statement.step()) {
    // A null champion is kept as none, meaning the bracket is undecided.
    brackets.push_back(
        {db::strict_int(statement, 0), db::strict_text(statement, 1), db::strict_int(statement, 2),
         parse_bracket_format(db::strict_text(statement, 3)), db::strict_int(statement, 4),
         statement.is_null(5) ? std::nullopt : std::optional(db::strict_int(statement, 5))});
  }
  return brackets;
}

// The order matters: the engine receives this list as the field, and the position in it is all
// that tells the seed.
std::vector<std::int64_t> load_bracket_teams(db::Connection& connection, std::int64_t bracket_id) {
  auto cached =
      connection.cached("SELECT program_id FROM bracket_teams WHERE bracket_id = ?1 ORDER BY seed");
  db::Statement& statement = *cached;
  statement.bind(1, bracket_id);
  return db::collect_i64_rows(statement);
}

std::vector<engine::season::BracketGame> load_bracket_games(db::Connection& connection,
                                                            std::int64_t bracket_id) {
  // The query sets no order, so the slot in each game, not its place in the vector, says which
  // game it is.
  auto statement = connection.cached(
      "SELECT slot, home_id, away_id, home_runs, away_runs FROM games WHERE bracket_id = ?1");
  statement->bind(1, bracket_id);
  std::vector<engine::season::BracketGame> games;
  while (statement->step()) games.push_back(read_bracket_game(*statement, bracket_id));
  return games;
}

engine::season::BracketProgress stored_bracket_progress(db::Connection& connection,
                                                        const Bracket& bracket) {
  const auto teams = load_bracket_teams(connection, bracket.id);
  const auto games = load_bracket_games(connection, bracket.id);
  // Only the engine's BracketError is translated, with the bracket's id added; the loads stand
  // outside the try and their errors pass through unchanged.
  try {
    return engine::season::bracket_progress(bracket.format, teams, games);
  } catch (const engine::season::BracketError& error) {
    throw AppError::damaged("bracket " + std::to_string(bracket.id) + ": " + error.what());
  }
}

// Counts on both sides of the field, home and away. An aggregate always returns one row, so a
// program with no losses gives 0 and the step needs no check.
std::int64_t bracket_losses(db::Connection& connection, std::int64_t bracket_id,
                            std::int64_t program_id) {
  auto cached = connection.cached(
      "SELECT COUNT(*) FROM games WHERE bracket_id = ?1 AND home_runs IS NOT NULL"
      " AND ((home_id = ?2 AND home_runs < away_runs) OR (away_id = ?2 AND away_runs < "
      "home_runs))");
  db::Statement& statement = *cached;
  statement.bind_all(bracket_id, program_id);
  statement.step();
  return db::strict_int(statement, 0);
}

std::optional<std::int64_t> national_champion(db::Connection& connection, std::int64_t year) {
  auto cached =
      connection.cached("SELECT champion_id FROM brackets WHERE year = ?1 AND stage = 'final'");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  // A missing final and a final without a champion give the same answer.
  if (!statement.step() || statement.is_null(0)) return std::nullopt;
  return db::strict_int(statement, 0);
}

}  // namespace app::season
