/*
 * Derives the RPI and its places from regular-season results, either handed in or loaded for a
 * year.
 */
#include "app/season/regular_season_rpi.hpp"

#include <utility>

#include "engine/season/rpi.hpp"
#include "engine/season/value_places.hpp"

namespace app::season {

RegularSeason regular_season(SeasonResults results) {
  RegularSeason regular{std::move(results), {}, {}};
  // Reads the moved-to copy: `results` was emptied into `regular` one line above.
  regular.rpi = engine::season::rpi_values(regular.results.played);
  regular.rpi_ranks = engine::season::places_by_value(regular.rpi);
  return regular;
}

RegularSeason load_regular_season(db::Connection& connection, std::int64_t year) {
  return regular_season(load_regular_season_results(connection, year));
}

}  // namespace app::season
