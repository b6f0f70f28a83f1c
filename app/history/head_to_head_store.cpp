/*
 * Answers two questions from the games table: how a program fared against given opponents, and
 * whether a game was the last one a loser played that year. Both count a game as played once
 * home_runs is set.
 */
#include "app/history/head_to_head_store.hpp"

#include <algorithm>

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::history {

std::unordered_map<std::int64_t, std::vector<HeadToHeadGame>> load_head_to_head(
    db::Connection& connection, std::int64_t program_id, std::span<const std::int64_t> opponents) {
  // The CASE columns turn each game to the program's side: if program 7 loses 2-5 away at program
  // 3, the row gives home 0, opponent 3, runs 2 and 5.
  auto statement = connection.cached(
      "SELECT id, year, stage, home_id = ?1, CASE WHEN home_id = ?1 THEN away_id ELSE home_id END, "
      "CASE WHEN home_id = ?1 THEN home_runs ELSE away_runs END, "
      "CASE WHEN home_id = ?1 THEN away_runs ELSE home_runs END "
      "FROM games WHERE (home_id = ?1 OR away_id = ?1) AND home_runs IS NOT NULL "
      "ORDER BY year, day, slot, id");
  statement->bind(1, program_id);
  std::unordered_map<std::int64_t, std::vector<HeadToHeadGame>> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const std::int64_t opponent = db::strict_int(row, 4);
    // Opponents are filtered here and not in the SQL, so the cached statement stays the same for a
    // list of any length.
    if (std::find(opponents.begin(), opponents.end(), opponent) == opponents.end()) continue;
    games[opponent].push_back({db::strict_text(row, 2), db::strict_int(row, 0),
                               db::strict_int(row, 1), stats::read_count(row, 5),
                               stats::read_count(row, 6), db::strict_int(row, 3) != 0});
  }
  return games;
}

bool ended_season(db::Connection& connection, std::int64_t loser_id, std::int64_t year,
                  std::int64_t game_id) {
  // A later game is one with a higher day, then slot, then id, the order load_head_to_head also
  // uses within a year.
  auto statement = connection.cached(
      "SELECT EXISTS (SELECT 1 FROM seasons WHERE program_id = ?1 AND year = ?2) AND NOT EXISTS "
      "(SELECT 1 FROM games g, games m WHERE m.id = ?3 AND g.year = ?2 AND "
      "(g.home_id = ?1 OR g.away_id = ?1) AND g.home_runs IS NOT NULL AND "
      "(g.day > m.day OR (g.day = m.day AND (g.slot > m.slot OR (g.slot = m.slot AND "
      "g.id > m.id)))))");
  statement->bind(1, loser_id).bind(2, year).bind(3, game_id);
  // A SELECT of EXISTS terms without FROM yields exactly one row, so the step needs no check.
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

}  // namespace app::history
