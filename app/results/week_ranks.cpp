/*
 * Replays the regular season week by week to find where one program's RPI ranked after each. Games
 * are first sorted into week buckets, with one entry from each team's side. The buckets are then
 * added to a growing list, from which the RPI of the teams is computed afresh.
 */
#include "app/results/week_ranks.hpp"

#include <array>

#include "engine/numeric.hpp"
#include "engine/season/calendar.hpp"
#include "engine/season/rpi.hpp"

namespace app::results {

std::vector<std::pair<std::int32_t, std::uint32_t>> week_ranks(std::span<const DatedGame> games,
                                                               std::int64_t program) {
  using engine::season::TeamGame;
  std::array<std::vector<TeamGame>, engine::season::kRegularSeasonWeeks> buckets;
  for (const DatedGame& game : games) {
    // Flooring sends day -1 to -1, where the range check drops it; plain division would give 0 and
    // count it in week 1.
    const std::int32_t k = engine::floor_div<std::int32_t>(game.day, 7);
    if (k < 0 || k >= engine::season::kRegularSeasonWeeks) continue;
    buckets[k].push_back({game.home_id, game.away_id, game.home_won, true});
    buckets[k].push_back({game.away_id, game.home_id, !game.home_won, false});
  }
  std::vector<std::pair<std::int32_t, std::uint32_t>> ranks;
  std::vector<TeamGame> running;
  for (std::int32_t k = 0; k < engine::season::kRegularSeasonWeeks; ++k) {
    if (buckets[k].empty()) continue;
    running.insert(running.end(), buckets[k].begin(), buckets[k].end());
    const auto rpi = engine::season::rpi_values(running);
    const auto own = rpi.find(program);
    if (own == rpi.end()) continue;
    std::uint32_t rank = 1;
    // The rank is one more than the number of teams ahead. Equal values go to the lower id, so no
    // two teams share a rank.
    for (const auto& [id, value] : rpi) {
      if (id == program) continue;
      const auto order = engine::total_order(value, own->second);
      if (order > 0 || (order == 0 && id < program)) ++rank;
    }
    ranks.emplace_back(k + 1, rank);
  }
  return ranks;
}

}  // namespace app::results
