/*
 * Reads a year's games in three ways: a program's unplayed ones, a single one by id, and the
 * finished regular-season results. It also gets probable starters from the game-side builder. In
 * the queries a NULL home_runs means that the game is unplayed. The two queries that yield a
 * SlateGame must select the same seven columns in the order read_slate_game takes them.
 */
#include "app/results/week_games_store.hpp"

#include "app/db/rows.hpp"
#include "app/gameday/game_sides.hpp"
#include "engine/day_number.hpp"

namespace app::results {
namespace {

// Column 6 is not a stored field but a played flag made by the query: a constant 0 for remaining
// games, `home_runs IS NOT NULL` for a single game.
SlateGame read_slate_game(const db::Statement& row) {
  SlateGame game;
  game.game.id = db::strict_int(row, 0);
  game.game.stage = db::strict_text(row, 1);
  game.game.home_id = db::strict_int(row, 2);
  game.game.away_id = db::strict_int(row, 3);
  game.game.day = db::strict_int(row, 4);
  game.conference = db::strict_int(row, 5) != 0;
  game.played = db::strict_int(row, 6) != 0;
  return game;
}

}  // namespace

std::vector<SlateGame> load_remaining_games(db::Connection& connection, std::int64_t program,
                                            std::int64_t year) {
  auto statement = connection.cached(
      "SELECT id, stage, home_id, away_id, day, conference, 0 FROM games WHERE year = ?1 AND "
      "(home_id = ?2 OR away_id = ?2) AND home_runs IS NULL ORDER BY day, id");
  // ?2 appears twice in the query, so one bound program matches both home and away games.
  statement->bind_all(year, program);
  std::vector<SlateGame> games;
  while (statement->step()) games.push_back(read_slate_game(*statement));
  return games;
}

// Id and year must both match, so an existing game of another year also gives nullopt.
std::optional<SlateGame> load_season_game(db::Connection& connection, std::int64_t game_id,
                                          std::int64_t year) {
  auto statement = connection.cached(
      "SELECT id, stage, home_id, away_id, day, conference, home_runs IS NOT NULL FROM games "
      "WHERE id = ?1 AND year = ?2");
  statement->bind_all(game_id, year);
  if (!statement->step()) return std::nullopt;
  return read_slate_game(*statement);
}

// The winner is worked out in SQL as home_runs > away_runs: 5 to 3 gives home_won true, 3 to 5
// false.
std::vector<DatedGame> load_regular_results(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT day, home_id, away_id, home_runs > away_runs FROM games WHERE year = ?1 AND "
      "stage = 'regular' AND home_runs IS NOT NULL ORDER BY day, id");
  statement->bind(1, year);
  std::vector<DatedGame> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    games.push_back({engine::day_number(db::strict_int(row, 0)), db::strict_int(row, 1),
                     db::strict_int(row, 2), db::strict_int(row, 3) != 0});
  }
  return games;
}

std::array<std::int64_t, 2> probable_starter_ids(db::Connection& connection,
                                                 const season::DayGame& game) {
  // The two empty optionals mean that no pre-game pick is passed. The sides come back away first,
  // then home, and the returned ids keep that order.
  const auto sides = gameday::prepare_game_sides(connection, game, engine::day_number(game.day),
                                                 std::nullopt, std::nullopt);
  return {sides[0].starter.id, sides[1].starter.id};
}

}  // namespace app::results
