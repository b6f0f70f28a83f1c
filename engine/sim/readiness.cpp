/*
 * Turns recent pitch counts into a freshness percentage and start and relief availability.
 * readiness_on_day judges one day from that day and the six before; compute_readiness calls it
 * again for the days ahead, as if he did not pitch again, to find the first day he is available in
 * each role.
 */
#include "engine/sim/readiness.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace engine::sim {
namespace {

constexpr int kWindow = 7;

// Compares against the room left above a, because a + b itself could wrap.
uint32_t saturating_add(uint32_t a, uint32_t b) {
  return b > std::numeric_limits<uint32_t>::max() - a ? std::numeric_limits<uint32_t>::max()
                                                      : a + b;
}

}  // namespace

Readiness readiness_on_day(std::span<const PitchCount> history, int32_t day, double stamina) {
  // Pitches by days ago; 64-bit day arithmetic so no day near the limits wraps.
  std::array<uint32_t, kWindow> pitches{};
  for (const PitchCount& p : history) {
    const int64_t ago = int64_t{day} - p.day;
    if (ago >= 0 && ago < kWindow) pitches[ago] = saturating_add(pitches[ago], p.pitches);
  }

  // Pitches recovered per day: 23.4 at stamina 20, 27 at 50, 30.6 at 80.
  const double recovery = 27.0 + 0.12 * (std::clamp(stamina, 20.0, 80.0) - 50.0);
  double load = 0.0;
  for (int k = 0; k < kWindow; ++k) {
    if (pitches[k] == 0) continue;
    const double p = pitches[k];
    // Each outing recovers on its own and never below zero. At stamina 50, 100 pitches two days
    // ago leave 100 + 28 + 6 - 54 = 80. Seven days at the slowest rate clear 163.8, more than the
    // cap of 150, so the window can end there.
    const double day_load = std::min(p + 0.4 * std::max(0.0, p - 30.0) + 6.0, 150.0) - k * recovery;
    if (day_load > 0.0) load += day_load;
  }

  int consecutive = 0;
  // Starts at yesterday and stops at the first day off; the first day of a streak costs no
  // freshness.
  for (int k = 1; k < kWindow && pitches[k] > 0; ++k) ++consecutive;

  Readiness r;
  const double freshness = std::trunc(100.0 - (8.0 * std::max(consecutive - 1, 0) + load));
  r.percent = static_cast<uint8_t>(std::clamp(freshness, 0.0, 100.0));
  r.pitches_7_days = 0;
  for (uint32_t p : pitches) r.pitches_7_days = saturating_add(r.pitches_7_days, p);
  r.consecutive_days = static_cast<uint8_t>(consecutive);
  r.pitched_today = pitches[0] > 0;
  // Three straight days of pitching bar him from both roles, whatever his percentage.
  const bool rested = !(pitches[1] > 0 && pitches[2] > 0 && pitches[3] > 0);
  r.start_available = !r.pitched_today && rested && r.percent >= kStartReadyPercent;
  r.relief_available = !r.pitched_today && rested && r.percent >= kReliefReadyPercent;
  return r;
}

Readiness compute_readiness(std::span<const PitchCount> history, int32_t day, double stamina) {
  Readiness today = readiness_on_day(history, day, stamina);

  std::vector<PitchCount> known;
  known.reserve(history.size());
  // Later appearances must go, or they would enter the window as the loop moves forward.
  for (const PitchCount& p : history)
    if (p.day <= day) known.push_back(p);

  // A week on, nothing of the history counts, so 7 always qualifies.
  bool start_found = false, relief_found = false;
  today.start_ready_in = kWindow;
  today.relief_ready_in = kWindow;
  // After 100 pitches on `day` at stamina 50, k = 4 leaves a load of 26 and 74 percent, short of
  // both limits; k = 5 clears it, so both values are 5.
  for (int k = 0; k < kWindow && !(start_found && relief_found); ++k) {
    const int64_t later = int64_t{day} + k;
    if (later > std::numeric_limits<int32_t>::max()) break;
    const Readiness then = readiness_on_day(known, static_cast<int32_t>(later), stamina);
    if (!start_found && then.start_available) {
      today.start_ready_in = static_cast<uint8_t>(k);
      start_found = true;
    }
    if (!relief_found && then.relief_available) {
      today.relief_ready_in = static_cast<uint8_t>(k);
      relief_found = true;
    }
  }
  return today;
}

}  // namespace engine::sim
