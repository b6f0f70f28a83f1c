#pragma once
// One program's statistics of one year, player by player: batting lines, pitching lines and
// fielding rows, each line with its WAR; a closed year's from its stored player-seasons, the year
// in play summed from its box lines (every stage). The one source of per-player season
// statistics for the views of a program. Read-only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/stats/season_line.hpp"

namespace app::projection {

struct SeasonBattingLine {
  std::int64_t player_id = 0;
  std::string name;      // first and last name
  std::string position;  // his listed position as stored
  engine::stats::SeasonBatting counts;
  double war = 0.0;
};

struct SeasonPitchingLine {
  std::int64_t player_id = 0;
  std::string name;
  std::string position;
  engine::stats::SeasonPitching counts;  // def in runs, never written to JSON
  double fip_base = 0.0;                 // outs x the year's FIP constant / 3
  double war = 0.0;
};

struct SeasonFieldingRow {
  std::string name;
  engine::stats::FieldingLine line;
  std::int64_t player_id = 0;
};

struct SeasonLines {
  std::vector<SeasonBattingLine> batting;    // most plate appearances first
  std::vector<SeasonPitchingLine> pitching;  // most outs first
  std::vector<SeasonFieldingRow> fielding;   // by position, then outs; no DH rows
};

// A database error, or a damaged save for a listed position that is no position (batting
// lines checked before pitching lines).
SeasonLines load_season_lines(db::Connection& connection, std::int64_t program_id,
                              std::int64_t year);

}  // namespace app::projection
