#include "app/results/day_records_store.hpp"

#include <vector>

#include "app/db/rows.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/value_places.hpp"

namespace app::results {
namespace {

void count(engine::season::TeamRecord& record, bool won, bool conference) {
  if (won) {
    ++record.w;
    record.conf_w += conference ? 1 : 0;
  } else {
    ++record.l;
    record.conf_l += conference ? 1 : 0;
  }
}

// Before `day`, taken in 64 bits so a day worked out from an outside week never wraps.
DayStandings snapshot(db::Connection& connection, std::int64_t year, std::int64_t day) {
  auto statement = connection.cached(
      "SELECT home_id, away_id, home_runs > away_runs, conference FROM games WHERE year = ?1 AND "
      "stage = 'regular' AND home_runs IS NOT NULL AND day < ?2");
  statement->bind_all(year, day);
  DayStandings standings;
  std::vector<engine::season::TeamGame> results;
  while (statement->step()) {
    const std::int64_t home = db::strict_int(*statement, 0);
    const std::int64_t away = db::strict_int(*statement, 1);
    const bool home_won = db::strict_int(*statement, 2) != 0;
    const bool conference = db::strict_int(*statement, 3) != 0;
    count(standings.records[home], home_won, conference);
    count(standings.records[away], !home_won, conference);
    results.push_back({home, away, home_won, true});
    results.push_back({away, home, !home_won, false});
  }
  standings.rpi = engine::season::rpi_values(results);
  standings.ranks = engine::season::places_by_value(standings.rpi);  // rpi_ranks of `results`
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
