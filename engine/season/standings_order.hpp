#pragma once
// The conference standings order: conference winning percentage, then (when asked) overall
// winning percentage, then RPI, then the lower program id. A league that promotes and relegates
// between tiers ranks without the overall percentage.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/season/value_order.hpp"

namespace engine::season {

// A program's season record, or its record up to a day.
struct TeamRecord {
  std::uint32_t w = 0;
  std::uint32_t l = 0;
  std::uint32_t conf_w = 0;
  std::uint32_t conf_l = 0;
};

// w / (w + l) and conf_w / (conf_w + conf_l); 0 without games.
double winning_percentage(const TeamRecord& record);
double conference_percentage(const TeamRecord& record);

struct StandingKeys {
  const std::map<std::int64_t, TeamRecord>& records;  // a program missing has a record of zeros
  const ValueMap& rpi;                                // a program missing has RPI 0
  bool overall_key = false;                           // set exactly when the rule promotion is 0
};

// True when program a stands above program b.
bool compare_standing(const StandingKeys& keys, std::int64_t a, std::int64_t b);

// Reorders one conference's program ids into standings order (stable).
void sort_conference_standings(std::vector<std::int64_t>& ids, const StandingKeys& keys);

}  // namespace engine::season
