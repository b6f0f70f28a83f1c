/*
 * Loads a year's regular-season games once and shares the list through the connection's kept
 * values. Counting played games and projecting the season both read this list, so they work from
 * the same rows.
 */
#include "app/projection/regular_games.hpp"

#include "app/db/kept_value.hpp"
#include "app/db/rows.hpp"

namespace app::projection {
namespace {

// Needs no definition: it serves only as a template argument that marks this kept value.
struct RegularGamesTag;

std::vector<RegularGame> load_regular_games(db::Connection& connection, std::int64_t year) {
  // The id settles the order within a day, so the same rows come back in the same order. Scores
  // may be null and stay empty for a game without them.
  auto statement = connection.cached(
      "SELECT home_id, away_id, conference, home_runs, away_runs, day FROM games "
      "WHERE year = ?1 AND stage = 'regular' ORDER BY day, id");
  statement->bind(1, year);
  std::vector<RegularGame> games;
  while (statement->step())
    games.push_back({db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                     db::strict_int(*statement, 2) != 0, db::strict_optional_int(*statement, 3),
                     db::strict_optional_int(*statement, 4), db::strict_int(*statement, 5)});
  return games;
}

}  // namespace

// The year is the key, so a list loaded for one year isn't handed out for another. The result is
// shared and const: callers must not change it.
std::shared_ptr<const std::vector<RegularGame>> kept_regular_games(db::Connection& connection,
                                                                   std::int64_t year) {
  return db::kept_value<RegularGamesTag, std::vector<RegularGame>>(
      connection, year, [&] { return load_regular_games(connection, year); });
}

}  // namespace app::projection
