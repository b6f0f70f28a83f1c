#pragma once
// A year's played games read back as every program's record and each side of every game, the
// input of the RPI: every stage alike, postseason included, or the regular season alone. Only
// reads.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/standings_order.hpp"

namespace app::season {

struct SeasonResults {
  // Programs with at least one played game; the map has no order.
  std::unordered_map<std::int64_t, engine::season::TeamRecord> records;
  // Two rows per game, the home side first, games in id order: the input of rpi_values.
  std::vector<engine::season::TeamGame> played;
};

// Counts one played game into `results`: both records and the two sides, the home side first.
void add_played_game(SeasonResults& results, std::int64_t home, std::int64_t away, bool home_won,
                     bool conference);

// The played games of `year` (home_runs not NULL) in id order; a home team wins with strictly
// more runs. A played row with NULL away runs or any unreadable column is AppError::db and no
// partial result is returned.
SeasonResults load_season_results(db::Connection& connection, std::int64_t year);

// The same over the played games of stage "regular" only: what the regular season left, however
// far the postseason has gone.
SeasonResults load_regular_season_results(db::Connection& connection, std::int64_t year);

}  // namespace app::season
