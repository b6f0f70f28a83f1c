/*
 * Reads and writes the schedule rows of a year. Throughout, a game counts as unplayed while its
 * home_runs is NULL, so storing a score is what moves it out of the unplayed queries. Single-game
 * lookups share one column list and one row reader, while the day's list has its own query. The
 * bracket and regular-season inserts run in the caller's transaction and leave the commit to it.
 */
#include "app/season/games_store.hpp"

#include "app/db/rows.hpp"
#include "app/db/sql_text.hpp"
#include "app/error.hpp"

namespace app::season {

// MIN without GROUP BY gives one row even when no game matches, with NULL in it; that NULL, not a
// missing row, means every game is played.
std::optional<std::int64_t> next_unplayed_day(db::Connection& connection, std::int64_t year) {
  auto cached =
      connection.cached("SELECT MIN(day) FROM games WHERE year = ?1 AND home_runs IS NULL");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  statement.step();
  if (statement.is_null(0)) return std::nullopt;
  return db::strict_int(statement, 0);
}

// If day 12 is the last with a result, this gives 13. MAX over no played games is NULL, and so is
// NULL + 1, which COALESCE turns into 0.
std::int64_t day_after_last_played(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT COALESCE(MAX(day) + 1, 0) FROM games WHERE year = ?1 AND home_runs IS NOT NULL");
  statement->bind(1, year).step();
  return db::strict_int(*statement, 0);
}

// Takes whichever row the table yields first; the query sets no order.
std::optional<std::int64_t> live_game_ids(db::Connection& connection) {
  auto cached = connection.cached("SELECT game_id FROM live_games");
  db::Statement& statement = *cached;
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

namespace {

// The column order is what read_day_game indexes by, so the two change together. The text ends in
// WHERE and needs a condition after it.
constexpr std::string_view kDayGameColumns =
    "SELECT id, stage, home_id, away_id, day, managed FROM games WHERE ";

// Steps the statement once, so of several matches only the first is returned; an ORDER BY in the
// condition decides which that is.
std::optional<DayGame> read_day_game(db::Statement& statement) {
  if (!statement.step()) return std::nullopt;
  return DayGame{db::strict_int(statement, 0), db::strict_text(statement, 1),
                 db::strict_int(statement, 2), db::strict_int(statement, 3),
                 db::strict_int(statement, 4), db::strict_int(statement, 5) != 0};
}

}  // namespace

// The condition may carry its own ORDER BY and LIMIT, as kNextUnplayedGameOf does, because it is
// appended as the end of the statement.
std::optional<DayGame> query_games(db::Connection& connection, std::string_view condition,
                                   std::int64_t first, std::int64_t second) {
  auto cached = connection.cached(std::string(kDayGameColumns) + std::string(condition));
  cached->bind_all(first, second);
  return read_day_game(*cached);
}

std::optional<DayGame> find_game(db::Connection& connection, std::int64_t id) {
  auto cached = connection.cached(db::join_sql(kDayGameColumns, "id = ?1"));
  cached->bind(1, id);
  return read_day_game(*cached);
}

// An id that matches no game changes nothing and is not reported. Whether the game is already
// played is not checked either.
void set_managed_flag(db::Connection& connection, std::int64_t id, bool on) {
  auto cached = connection.cached("UPDATE games SET managed = ?2 WHERE id = ?1");
  cached->bind_all(id, std::int64_t{on ? 1 : 0});
  cached->step();
}

std::vector<DayGame> load_day_games(db::Connection& connection, std::int64_t year,
                                    std::int64_t day) {
  // The day is not selected, since the caller gave it, so managed sits at column 4 here and not at
  // 5 as in read_day_game.
  auto statement = connection.cached(
      "SELECT id, stage, home_id, away_id, managed FROM games\n"
      "WHERE year = ?1 AND day = ?2 AND home_runs IS NULL ORDER BY id");
  statement->bind_all(year, day);
  std::vector<DayGame> games;
  while (statement->step())
    games.push_back({db::strict_int(*statement, 0), db::strict_text(*statement, 1),
                     db::strict_int(*statement, 2), db::strict_int(*statement, 3), day,
                     db::strict_int(*statement, 4) != 0});
  return games;
}

std::string next_unplayed_stage(db::Connection& connection, std::int64_t year) {
  // Ties within a day go to the lowest id, the same order in which load_day_games lists them.
  auto statement = connection.cached(
      "SELECT stage FROM games WHERE year = ?1 AND home_runs IS NULL ORDER BY day, id LIMIT 1");
  statement->bind(1, year);
  if (!statement->step()) throw AppError::db("no unplayed game in " + std::to_string(year));
  return db::strict_text(*statement, 0);
}

std::int64_t last_scheduled_day(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached("SELECT MAX(day) FROM games WHERE year = ?1");
  statement->bind(1, year);
  statement->step();
  return db::strict_int(*statement, 0);  // NULL without games: not an integer
}

// The score columns are not named in the insert, so the new row keeps their defaults and starts
// out unplayed.
void insert_bracket_game(db::Transaction& transaction, std::int64_t year,
                         const BracketGameRow& game) {
  auto statement = transaction.connection().cached(
      "INSERT INTO games (year, day, stage, bracket_id, slot, home_id, away_id)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  statement->bind_all(year, game.day, std::string(game.stage), game.bracket_id, game.slot,
                      game.home_id, game.away_id);
  statement->run();
}

// EXISTS yields exactly one row holding 0 or 1, so the step needs no check for a missing row.
bool has_regular_games(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM games WHERE year = ?1 AND stage = 'regular')");
  statement->bind(1, year);
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

void insert_regular_games(db::Transaction& transaction, std::int64_t year,
                          std::span<const engine::season::ScheduledGame> games) {
  auto statement = transaction.connection().cached(
      "INSERT INTO games (year, day, stage, conference, home_id, away_id)"
      " VALUES (?1, ?2, 'regular', ?3, ?4, ?5)");
  // One statement serves the whole season, reset before each game so it can be bound and run
  // again. A failure part way leaves the earlier rows to the caller's transaction.
  for (const auto& game : games) {
    statement->reset();
    statement->bind_all(year, std::int64_t{game.day}, std::int64_t{game.conference ? 1 : 0},
                        game.home_id, game.away_id);
    statement->run();
  }
}

}  // namespace app::season
