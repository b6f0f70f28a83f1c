/*
 * Works out records, RPI and ranks as they stood before a given day by replaying the played
 * regular games. count_games collects the games, and standings_of turns a collection into
 * standings. The public functions differ in the cutoffs they pass and in how much of the result
 * they return.
 */
#include "app/results/day_records_store.hpp"

#include "app/db/rows.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/value_places.hpp"

namespace app::results {
namespace {

// The order matters: ranks are places among the RPI values, so those must be filled in first.
DayStandings standings_of(season::SeasonResults counted) {
  DayStandings standings;
  standings.records = std::move(counted.records);
  standings.rpi = engine::season::rpi_values(counted.played);
  standings.ranks = engine::season::places_by_value(standings.rpi);  // rpi_ranks of the games
  return standings;
}

// Played "regular" games before `end_day`, in id order so the sums inside the RPI never hang on
// the store's order; each also counts into `earlier` when before `first_day`.
season::SeasonResults count_games(db::Connection& connection, std::int64_t year,
                                  std::int64_t first_day, std::int64_t end_day,
                                  season::SeasonResults* earlier) {
  // The cutoff is exclusive: games on end_day itself are left out.
  auto statement = connection.cached(
      "SELECT home_id, away_id, home_runs > away_runs, conference, day FROM games WHERE "
      "year = ?1 AND stage = 'regular' AND home_runs IS NOT NULL AND day < ?2 ORDER BY id");
  statement->bind_all(year, end_day);
  season::SeasonResults counted;
  while (statement->step()) {
    const db::Statement& row = *statement;
    const std::int64_t home = db::strict_int(row, 0), away = db::strict_int(row, 1);
    const bool home_won = db::strict_int(row, 2) != 0, conference = db::strict_int(row, 3) != 0;
    season::add_played_game(counted, home, away, home_won, conference);
    // With first_day 7 and end_day 14, a game on day 3 counts in both tallies and one on day 9 in
    // `counted` alone.
    if (earlier && db::strict_int(row, 4) < first_day)
      season::add_played_game(*earlier, home, away, home_won, conference);
  }
  return counted;
}

// Before `day`, taken in 64 bits so a day worked out from an outside week never wraps.
DayStandings snapshot(db::Connection& connection, std::int64_t year, std::int64_t day) {
  // Without an `earlier` tally first_day is not looked at, so `day` merely fills the place.
  return standings_of(count_games(connection, year, day, day, nullptr));
}

}  // namespace

DayStandings records_before_day(db::Connection& connection, std::int64_t year, std::int32_t day) {
  return snapshot(connection, year, day);
}

// One pass over the games serves both cutoffs: the first result stands before first_day, the
// second before end_day.
std::pair<DayStandings, DayStandings> records_before_days(db::Connection& connection,
                                                          std::int64_t year, std::int64_t first_day,
                                                          std::int64_t end_day) {
  season::SeasonResults before;
  season::SeasonResults after = count_games(connection, year, first_day, end_day, &before);
  return {standings_of(std::move(before)), standings_of(std::move(after))};
}

RankMap ranks_at_week_start(db::Connection& connection, std::int64_t year, std::int32_t week,
                            const RankMap& known, std::int32_t known_day) {
  // The first day of the week: 0 for week 1, 14 for week 3.
  const std::int64_t day = std::int64_t{7} * week - 7;
  // Saves the replay when the caller already holds the ranks for that day. `known` must belong to
  // the same year, as only the day is compared.
  if (day == known_day) return known;
  return snapshot(connection, year, day).ranks;
}

}  // namespace app::results
