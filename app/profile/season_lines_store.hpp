#pragma once
// A player's season lines, one per season and program: closed seasons from player_seasons, the
// season in play summed from its box lines of every stage. Reads only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/json.hpp"
#include "engine/stats/season_line.hpp"

namespace app::profile {

struct PlayerSeasonLine {
  std::int64_t year = 0;
  std::int64_t program_id = 0;
  std::string school;  // as it stands now
  std::string class_label;
  engine::stats::SeasonBatting batting;
  engine::stats::SeasonPitching pitching;
  double fip_base = 0.0;  // 0 as loaded; the profile fills it
  double war = 0.0;       // 0 as loaded; the profile fills it
};

// Stored lines by year, then program id; when none is of `year`, the box-line sums of `year`
// follow, one line per program in ascending id. A count out of range is AppError::db.
std::vector<PlayerSeasonLine> load_player_seasons(db::Connection& connection,
                                                  std::int64_t player_id, std::int64_t year,
                                                  std::int64_t hs_class);

// {year, program_id, school, class, batting{15 counts}, pitching{13 counts, fip_base}, war}.
Json season_line_json(const PlayerSeasonLine& line);

}  // namespace app::profile
