#include "app/profile/hometown_map_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/numeric.hpp"
#include "engine/world/data.hpp"

namespace app::profile {

Campus load_campus(db::Connection& connection, std::int64_t program_id) {
  try {
    auto row = connection.cached("SELECT city, state, lat, lon FROM programs WHERE id = ?1");
    row->bind(1, program_id);
    if (row->step())
      return {db::strict_text(*row, 0), db::strict_text(*row, 1), db::strict_real(*row, 2),
              db::strict_real(*row, 3)};
  } catch (const AppError&) {
    // A campus that cannot be read is as missing as one that is not there.
  }
  throw AppError::damaged("no program " + std::to_string(program_id));
}

std::vector<HometownPlayer> load_hometown_players(db::Connection& connection,
                                                  std::int64_t program_id, const Campus& campus) {
  // The program's players are gathered through two index lookups (its seasons, its roster), not
  // an OR that would scan every player the league ever had; CROSS JOIN then looks each one up,
  // where the planner would scan every player for the few hundred ids.
  auto row = connection.cached(
      "WITH y AS (SELECT player_id, MIN(year) AS first_year, MAX(year) AS last_year "
      "FROM player_seasons WHERE program_id = ?1 GROUP BY player_id), "
      "ids AS (SELECT player_id AS id FROM y "
      "UNION SELECT id FROM players WHERE program_id = ?1 AND status = 'rostered') "
      "SELECT pl.id, pl.first_name, pl.last_name, pl.position, pl.hometown, pl.home_state, "
      "pl.home_lat, pl.home_lon, y.first_year, y.last_year, "
      "pl.program_id IS ?1 AND pl.status = 'rostered' "
      "FROM ids CROSS JOIN players pl ON pl.id = ids.id "
      "LEFT JOIN y ON y.player_id = pl.id ORDER BY pl.id");
  row->bind(1, program_id);
  std::vector<HometownPlayer> players;
  while (row->step()) {
    HometownPlayer& player = players.emplace_back();
    player.id = db::strict_int(*row, 0);
    player.first_name = db::strict_text(*row, 1);
    player.last_name = db::strict_text(*row, 2);
    player.position = db::strict_text(*row, 3);
    player.hometown = db::strict_text(*row, 4);
    player.home_state = db::strict_text(*row, 5);
    player.lat = db::strict_real(*row, 6);
    player.lon = db::strict_real(*row, 7);
    player.miles = engine::round_half_away<std::uint32_t>(
        engine::world::distance_miles(campus.lat, campus.lon, player.lat, player.lon));
    player.first_year = row->column_optional_int(8);
    player.last_year = row->column_optional_int(9);
    player.current = db::strict_int(*row, 10) != 0;
  }
  return players;
}

}  // namespace app::profile
