#pragma once
// A year's played games read back as every program's record and each side of every game, the
// input of the RPI. Counts every stage alike, postseason included. Only reads.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"

namespace app::season {

struct TeamRecord {
  std::int32_t w = 0;
  std::int32_t l = 0;
  std::int32_t conf_w = 0;
  std::int32_t conf_l = 0;

  friend bool operator==(const TeamRecord&, const TeamRecord&) = default;
};

// One program's side of one played game.
struct PlayedGame {
  std::int64_t program_id = 0;
  std::int64_t opponent_id = 0;
  bool won = false;
  bool home = false;

  friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

struct SeasonResults {
  // Programs with at least one played game; the map has no order.
  std::unordered_map<std::int64_t, TeamRecord> records;
  // Two rows per game, the home side first, games in id order.
  std::vector<PlayedGame> played;
};

// The played games of `year` (home_runs not NULL) in id order; a home team wins with strictly
// more runs. A played row with NULL away runs or any unreadable column is AppError::db and no
// partial result is returned.
SeasonResults load_season_results(db::Connection& connection, std::int64_t year);

}  // namespace app::season
