#pragma once
// The record book's thirty statistics, eighteen batting then twelve pitching, in the order
// their boards are listed, each computed from one ranked unit: a player-season or a career.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/stats/season_line.hpp"
#include "engine/stats/war.hpp"

namespace engine::stats {

// One ranked unit: a single player-season, or a player's seasons summed into a career.
struct StatRow {
  std::int64_t player_id = 0;
  std::int64_t program_id = 0;  // a career's: the program of its latest season
  std::int64_t first_year = 0;
  std::int64_t last_year = 0;
  SeasonBatting batting;
  SeasonPitching pitching;
  WarBreakdown war;
  double fip_constant_sum = 0.0;  // per season: outs x that year's FIP constant / 3
  double min_pa = 0.0;            // qualifying minimums of the rate statistics
  double min_outs = 0.0;
};

using StatAccessor = std::optional<double> (*)(const StatRow&);

struct StatDef {
  std::string_view key;  // not unique alone: "WAR" stands on both sides
  std::string_view title;
  std::string_view format;  // "dec1", "avg", "pct", "count", "era" or "ip"
  StatAccessor accessor;    // none where the row has no value
  bool pitching = false;
  bool rate = false;  // only rows reaching their minimum take part
  bool lower_is_better = false;
};

extern const std::array<StatDef, 30> kStatDefs;

// The row's value on the statistic's board, or none when it does not rank there: no value, or a
// rate below its minimum (outs for a pitching statistic, plate appearances for a batting one).
std::optional<double> ranked_value(const StatDef& stat, const StatRow& row);

// The statistic with this key on this side, or none.
const StatDef* find_stat_def(std::string_view key, bool pitching);

}  // namespace engine::stats
