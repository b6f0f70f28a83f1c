/*
 * Turns a hitter's recent appearances into a freshness score: weighted load is summed per day,
 * older load fades, and consecutive days cost extra. The random part sits in each appearance's
 * fatigue, so scoring the same appearances for the same day gives the same number.
 */
#include "engine/sim/condition.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/rng.hpp"

namespace engine::sim {
namespace {

constexpr int kWindow = 7;

// Catching wears a hitter out most, the DH least.
double fatigue_weight(std::optional<Position> position) {
  if (!position) return 6.0;
  if (*position == Position::C) return 30.0;
  if (*position == Position::DesignatedHitter) return 6.0;
  return 12.0;
}

}  // namespace

Appearance appearance_fatigue(int32_t day, std::optional<Position> position, bool started,
                              uint64_t save_seed, int64_t game_id, int64_t player_id) {
  Rng rng = derive_stream(save_seed, kTagFatigue,
                          {static_cast<uint64_t>(game_id), static_cast<uint64_t>(player_id)});
  const int32_t draw = rng_range_inclusive(rng, int32_t{0}, int32_t{100});
  return Appearance{day, static_cast<uint8_t>(50 + draw), position, started};
}

uint8_t hitter_condition(std::span<const Appearance> appearances, int32_t day) {
  std::array<double, kWindow> load{};
  std::array<bool, kWindow> played{};
  for (const Appearance& a : appearances) {
    const int64_t ago = int64_t{day} - a.day;
    if (ago < 0 || ago >= kWindow) continue;
    // Coming off the bench counts a third: fatigue 90 at catcher adds 27 for a starter and 9 for a
    // substitute.
    const double weight = a.started ? fatigue_weight(a.position) : fatigue_weight(a.position) / 3.0;
    load[ago] += a.fatigue * weight / 100.0;
    played[ago] = true;
  }

  double total = 0.0;
  // Load fades by 12 points per day of age and stops at zero, so 30 points from two days ago still
  // cost 6 and an old light day can't offset a recent heavy one.
  for (int k = 0; k < kWindow; ++k) total += std::max(0.0, load[k] - 12.0 * k);

  // Days in a row before this one, from two on; five points a day, up to six days.
  double streak = 0.0;
  if (played[1] && played[2]) {
    // With days 1 to 3 before this one all played, run ends at 3 and costs 10 points; the bound
    // keeps run + 1 inside the array.
    int run = 2;
    while (run < kWindow - 1 && played[run + 1]) ++run;
    streak = 5.0 * (run - 1);
  }

  const double condition = std::trunc(100.0 - (total + streak));
  return static_cast<uint8_t>(std::clamp(condition, 0.0, 100.0));
}

}  // namespace engine::sim
