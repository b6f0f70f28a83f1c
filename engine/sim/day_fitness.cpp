/*
 * Works out how fresh pitchers and hitters are for a day, looking up each player's history by id
 * and writing the answer into copies of the roster. The lineup is chosen after the conditions are
 * filled in, because resting tired starters depends on them. Only the trimming step changes its
 * arguments, and it shortens the histories in place.
 */
#include "engine/sim/day_fitness.hpp"

#include <vector>

namespace engine::sim {

std::vector<Pitcher> pitcher_readiness(std::span<const Pitcher> pitchers,
                                       const PitchCounts& pitch_counts, int32_t day) {
  std::vector<Pitcher> ready(pitchers.begin(), pitchers.end());
  for (Pitcher& pitcher : ready) {
    const auto counts = pitch_counts.find(pitcher.id);
    const std::span<const PitchCount> history =
        counts == pitch_counts.end() ? std::span<const PitchCount>{} : counts->second;
    pitcher.readiness = compute_readiness(history, day, pitcher.ratings[kStamina]);
  }
  return ready;
}

namespace {

template <class History>
void drop_before(std::unordered_map<int64_t, History>& histories, int64_t first_kept) {
  // A player whose lines are all dropped keeps an empty entry, which reads the same as no entry:
  // an empty span for a pitcher, condition 100 for a hitter.
  for (auto& [_, history] : histories)
    std::erase_if(history, [&](const auto& line) { return line.day < first_kept; });
}

}  // namespace

void drop_stale_workloads(PitchCounts& pitch_counts, BattingUsage& batting_usage, int32_t day) {
  // The window is the day and the six before it; 64-bit so no day near the limits wraps.
  const int64_t first_kept = int64_t{day} - 6;
  // For day 10 the first day kept is 4; a line from day 3 is seven days old, which
  // hitter_condition skips anyway.
  drop_before(pitch_counts, first_kept);
  drop_before(batting_usage, first_kept);
}

DayLineup lineup_for_day(std::span<const Hitter> hitters, const ResolvedCard* card,
                         const BattingUsage& usage, int32_t day) {
  DayLineup result{std::vector<Hitter>(hitters.begin(), hitters.end()), {}};
  for (Hitter& hitter : result.hitters) {
    const auto appearances = usage.find(hitter.id);
    hitter.condition =
        appearances == usage.end() ? uint8_t{100} : hitter_condition(appearances->second, day);
  }
  if (card) {
    // Lineup spots are indices into result.hitters, so the copy above must keep the roster's order
    // or the card's spots would point at other men.
    result.lineup = rest_starters(result.hitters, card->lineup, card->depth);
  } else {
    // The automatic nine come from ratings alone; only the resting uses the day's condition.
    const std::vector<LineupSpot> planned = auto_lineup(result.hitters);
    result.lineup =
        rest_starters(result.hitters, planned, build_depth_chart(result.hitters, planned));
  }
  return result;
}

}  // namespace engine::sim
