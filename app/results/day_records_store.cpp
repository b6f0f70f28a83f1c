#include "app/results/day_records_store.hpp"

#include "app/db/rows.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/value_places.hpp"

namespace app::results {
namespace {

// Before `day`, taken in 64 bits so a day worked out from an outside week never wraps.
DayStandings snapshot(db::Connection& connection, std::int64_t year, std::int64_t day) {
  auto statement = connection.cached(
      "SELECT home_id, away_id, home_runs > away_runs, conference FROM games WHERE year = ?1 AND "
      "stage = 'regular' AND home_runs IS NOT NULL AND day < ?2");
  statement->bind_all(year, day);
  season::SeasonResults counted;
  while (statement->step())
    season::add_played_game(counted, db::strict_int(*statement, 0), db::strict_int(*statement, 1),
                            db::strict_int(*statement, 2) != 0, db::strict_int(*statement, 3) != 0);
  DayStandings standings;
  standings.records = std::move(counted.records);
  standings.rpi = engine::season::rpi_values(counted.played);
  standings.ranks = engine::season::places_by_value(standings.rpi);  // rpi_ranks of the games
  return standings;
}

}  // namespace

DayStandings records_before_day(db::Connection& connection, std::int64_t year, std::int32_t day) {
  return snapshot(connection, year, day);
}

RankMap ranks_at_week_start(db::Connection& connection, std::int64_t year, std::int32_t week,
                            const RankMap& known, std::int32_t known_day) {
  const std::int64_t day = std::int64_t{7} * week - 7;
  if (day == known_day) return known;
  return snapshot(connection, year, day).ranks;
}

}  // namespace app::results
