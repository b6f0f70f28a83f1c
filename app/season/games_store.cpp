#include "app/season/games_store.hpp"

#include "app/db/rows.hpp"

namespace app::season {

std::optional<std::int64_t> next_unplayed_day(db::Connection& connection, std::int64_t year) {
  auto cached =
      connection.cached("SELECT MIN(day) FROM games WHERE year = ?1 AND home_runs IS NULL");
  db::Statement& statement = *cached;
  statement.bind(1, year);
  statement.step();
  if (statement.is_null(0)) return std::nullopt;
  return db::strict_int(statement, 0);
}

std::optional<std::int64_t> live_game_ids(db::Connection& connection) {
  auto cached = connection.cached("SELECT game_id FROM live_games");
  db::Statement& statement = *cached;
  if (!statement.step()) return std::nullopt;
  return db::strict_int(statement, 0);
}

std::optional<GameRef> query_games(db::Connection& connection, std::string_view condition,
                                   std::int64_t first, std::int64_t second) {
  auto cached =
      connection.cached("SELECT id, stage, home_id, away_id, day, managed FROM games WHERE " +
                        std::string(condition));
  db::Statement& statement = *cached;
  statement.bind_all(first, second);
  if (!statement.step()) return std::nullopt;
  return GameRef{db::strict_int(statement, 0), db::strict_text(statement, 1),
                 db::strict_int(statement, 2), db::strict_int(statement, 3),
                 db::strict_int(statement, 4), db::strict_int(statement, 5) != 0};
}

}  // namespace app::season
