/*
 * Makes one scored row per program from the units map and leaves the sorting to a separate call.
 * Prestige moves only the score: 75 adds 0.04 * 25 = 1.0 and 40 takes away 0.4.
 */
#include "engine/season/preseason_ranking.hpp"

#include <algorithm>

#include "engine/numeric.hpp"

namespace engine::season {

std::vector<PreseasonRow> ranking_rows(const std::map<std::int64_t, projection::TeamUnits>& units,
                                       const std::map<std::int64_t, std::int64_t>& prestige) {
  std::vector<PreseasonRow> rows;
  rows.reserve(units.size());
  for (const auto& [id, team] : units) {
    const double power = projection::team_strength(team);
    auto found = prestige.find(id);
    const double lift =
        found == prestige.end() ? 0.0 : 0.04 * static_cast<double>(found->second - 50);
    rows.push_back({id, team, power, power + lift});
  }
  return rows;
}

void sort_preseason_rows(std::vector<PreseasonRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const PreseasonRow& a, const PreseasonRow& b) {
    // The swapped arguments put the higher score first. Rows from ranking_rows have distinct ids,
    // so the id settles every equal score.
    if (auto by_score = total_order(b.score, a.score); by_score != 0) return by_score < 0;
    return a.program_id < b.program_id;
  });
}

}  // namespace engine::season
