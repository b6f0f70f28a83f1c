#pragma once
// The preseason ranking of a new year: every program's four units, its power (the team
// strength) and the order key that ranks it, power plus 0.04 per prestige point above 50.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/projection/team_units.hpp"

namespace engine::season {

struct PreseasonRow {
  std::int64_t program_id = 0;
  projection::TeamUnits units;
  double power = 0;  // stored; the prestige term is not
  double score = 0;  // the order key
};

// One row per program of `units`, in id order. A program without a prestige entry adds 0.
std::vector<PreseasonRow> ranking_rows(const std::map<std::int64_t, projection::TeamUnits>& units,
                                       const std::map<std::int64_t, std::int64_t>& prestige);

// Preseason order: higher score first in the total order, then lower program id (stable).
void sort_preseason_rows(std::vector<PreseasonRow>& rows);

}  // namespace engine::season
