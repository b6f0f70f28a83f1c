/*
 * Fills in history records that a save's past seasons lack. Each backfill first asks the database
 * what is missing and returns before opening a transaction when there is nothing to do; otherwise
 * it replays the years and commits once, after the last of them. Awards and league totals are
 * judged year by year, so a gap in the middle is filled. Mountains and rivalry heat are judged for
 * the whole save: if any exist, that backfill leaves them all alone.
 */
#include "app/save/history_backfills.hpp"

#include <vector>

#include "app/career/award_coaches_step.hpp"
#include "app/db/rows.hpp"
#include "app/history/carve_rushmore.hpp"
#include "app/history/rivalry_games_store.hpp"
#include "app/history/rivalry_store.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/history/rushmore_store.hpp"
#include "app/season/seasons_store.hpp"
#include "app/stats/award_store.hpp"
#include "app/stats/close_league_year.hpp"
#include "app/stats/season_awards_step.hpp"
#include "app/stats/season_bests_store.hpp"
#include "engine/history/rivalry_selection.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace app::save {
namespace {

// The query must select a single integer column; the order of the years is whatever its ORDER BY
// gives.
std::vector<std::int64_t> years_of(db::Connection& connection, const char* sql) {
  auto statement = connection.cached(sql);
  return db::collect_i64_rows(*statement);
}

}  // namespace

void backfill_awards(db::Connection& connection) {
  // All four lists are read before the first write, so the loops below work from the save as it
  // was found. A year with player seasons but no awards is in this list and not in the finalist or
  // position lists, which draw on the awards table; season_awards_step alone has to cover it.
  const auto without_awards = years_of(connection,
                                       "SELECT DISTINCT year FROM player_seasons\n"
                                       "         WHERE year NOT IN (SELECT DISTINCT year FROM "
                                       "awards) ORDER BY year");
  const auto without_finalists = years_of(connection,
                                          "SELECT DISTINCT year FROM awards\n"
                                          "         WHERE year NOT IN (SELECT DISTINCT year FROM "
                                          "award_finalists) ORDER BY year");
  // Either kind is enough to count a year as done: one with a gold_glove row and no silver_slugger
  // row is not listed.
  const auto without_position_awards =
      years_of(connection,
               "SELECT DISTINCT year FROM awards\n"
               "         WHERE year NOT IN (SELECT year FROM awards WHERE kind IN "
               "('gold_glove', 'silver_slugger')) ORDER BY year");
  // Drawn from evaluations and not from player_seasons, so a year can be listed here whether or
  // not its player awards exist.
  const auto without_coach_awards =
      years_of(connection,
               "SELECT DISTINCT year FROM evaluations WHERE year NOT IN (SELECT DISTINCT year "
               "FROM coach_awards) ORDER BY year");
  if (without_awards.empty() && without_finalists.empty() && without_coach_awards.empty() &&
      without_position_awards.empty())
    return;
  db::Transaction transaction(connection);
  for (std::int64_t year : without_awards) stats::season_awards_step(transaction, year);
  // The candidates are read through the same connection the transaction writes on, so they include
  // what the loop above has just written.
  for (std::int64_t year : without_finalists)
    stats::write_award_finalists(transaction, year, stats::load_award_candidates(connection, year));
  for (std::int64_t year : without_coach_awards) career::award_coaches(transaction, year);
  for (std::int64_t year : without_position_awards)
    stats::insert_awards(
        transaction, year,
        engine::stats::select_season_awards(stats::load_award_candidates(connection, year)));
  transaction.commit();
}

void backfill_league_years(db::Connection& connection) {
  // Both conditions must hold: a season with no league_years row is still skipped when it has no
  // player_seasons, since there would be no player lines to total.
  const auto years =
      years_of(connection,
               "SELECT DISTINCT s.year FROM seasons s WHERE NOT EXISTS (SELECT 1 FROM league_years "
               "l WHERE l.year = s.year)\n             AND EXISTS (SELECT 1 FROM player_seasons p "
               "WHERE p.year = s.year) ORDER BY s.year");
  if (years.empty()) return;
  db::Transaction transaction(connection);
  for (std::int64_t year : years) {
    stats::close_league_year(transaction, year);
    stats::write_season_bests(transaction, year);
  }
  transaction.commit();
}

void backfill_rushmore(db::Connection& connection) {
  const bool carved = history::mountains_exist(connection);
  const std::vector<std::int64_t> years = season::season_years(connection);
  // With a single closed season nothing is carved, and a save that already has mountains is never
  // topped up.
  if (carved || years.size() < 2) return;
  db::Transaction transaction(connection);
  // The pool is built once and scored again for each year, so 2027, 2028 and 2029 give three
  // carvings from the same candidates, told apart only by the year passed in.
  const engine::history::CandidatePool pool = history::build_rushmore_candidates(connection);
  for (std::int64_t year : years) {
    history::carve_rushmore_scopes(
        transaction, year,
        engine::history::score_rushmore_candidates(pool.seasons, pool.careers, year));
  }
  transaction.commit();
}

void backfill_rivalries(db::Connection& connection) {
  const bool heat_exists = history::rivalry_heat_exists(connection);
  const auto first = season::first_season_year(connection);
  // No first season means no games to replay, and existing heat must not be added to a second
  // time.
  if (heat_exists || !first) return;
  const bool keep_rivalries = history::rivalries_exist(connection);
  const std::vector<std::int64_t> years = season::season_years(connection);
  // Settled before the loop, because the first write_rivalries call would otherwise make the later
  // years look as if their rivalries already existed.
  const bool pick = !keep_rivalries && years.size() >= 2;

  db::Transaction transaction(connection);
  // Carried across the whole loop: the picks at the close of 2028 see the heat of 2027 and 2028
  // but not yet that of 2029. This is why the years must run oldest first.
  engine::history::Running running;
  const auto first_year = static_cast<std::int32_t>(*first);
  for (std::int64_t year : years) {
    const history::RivalryYear closed = history::load_rivalry_games(connection, year);
    const auto closing_year = static_cast<std::int32_t>(year);
    engine::history::accumulate_rivalry_heat(running, first_year, closing_year, closed.games,
                                             closed.top_two);
    // Skipping comes after the accumulation, so the heat is rebuilt in full even when existing
    // rivalries are kept.
    if (!pick) continue;
    history::write_rivalries(transaction, year,
                             engine::history::pick_rivalries(engine::history::rivalry_heat_list(
                                 running, first_year, closing_year)));
  }
  // Every pair in the running heat is handed over, so the heat is written once, as it stands after
  // the last year.
  std::vector<engine::history::ProgramPair> pairs;
  for (const auto& [pair, entry] : running) pairs.push_back(pair);
  history::write_rivalry_heat(transaction, running, pairs);
  transaction.commit();
}

}  // namespace app::save
