/*
 * Folds the played games of a year into win-loss records and a list of game sides. The loaders
 * differ only in their SQL; read_results steps through the rows and hands each to add_played_game,
 * which updates both parts together so that they describe the same games.
 */
#include "app/season/season_results_store.hpp"

#include "app/db/rows.hpp"

namespace app::season {
namespace {

// A conference game counts in the overall record as well, so the conference numbers are a part of
// w and l and not an addition to them.
void count(engine::season::TeamRecord& record, bool won, bool conference) {
  if (won) {
    ++record.w;
    record.conf_w += conference ? 1 : 0;
  } else {
    ++record.l;
    record.conf_l += conference ? 1 : 0;
  }
}

}  // namespace

void add_played_game(SeasonResults& results, std::int64_t home, std::int64_t away, bool home_won,
                     bool conference) {
  // operator[] creates an empty record at a program's first game.
  count(results.records[home], home_won, conference);
  results.played.push_back({home, away, home_won, true});
  count(results.records[away], !home_won, conference);
  results.played.push_back({away, home, !home_won, false});
}

namespace {

// Reads the played games that `sql` selects for year ?1, in id order: RPI sums in entry order,
// so the result must not hang on the order rows come in.
SeasonResults read_results(db::Connection& connection, const char* sql, std::int64_t year) {
  auto statement = connection.cached(sql);
  statement->bind(1, year);
  SeasonResults results;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const std::int64_t home = db::strict_int(row, 0);
    const std::int64_t away = db::strict_int(row, 1);
    // Columns 2 and 3 are the home and away runs, so both SELECT lists must keep this order; 5 to
    // 3 is a home win.
    const bool home_won = db::strict_int(row, 2) > db::strict_int(row, 3);
    add_played_game(results, home, away, home_won, db::strict_int(row, 4) != 0);
  }
  return results;
}

}  // namespace

SeasonResults load_season_results(db::Connection& connection, std::int64_t year) {
  return read_results(connection,
                      "SELECT home_id, away_id, home_runs, away_runs, conference FROM games "
                      "WHERE year = ?1 AND home_runs IS NOT NULL ORDER BY id",
                      year);
}

// Differs from load_season_results only by the stage filter.
SeasonResults load_regular_season_results(db::Connection& connection, std::int64_t year) {
  return read_results(connection,
                      "SELECT home_id, away_id, home_runs, away_runs, conference FROM games "
                      "WHERE year = ?1 AND stage = 'regular' AND home_runs IS NOT NULL ORDER BY id",
                      year);
}

}  // namespace app::season
