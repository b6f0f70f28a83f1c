#pragma once
// A pitcher's availability on a day, worked out from his recent pitch counts. Pure and
// thread-safe; nothing is stored.
#include <cstdint>
#include <span>

namespace engine::sim {

// One pitching line of a played game. Several on one day add up.
struct PitchCount {
  int32_t day = 0;
  uint32_t pitches = 0;

  bool operator==(const PitchCount&) const = default;
};

// Fields in the order the lineup and game views write them. The default value is a
// fully rested pitcher.
struct Readiness {
  uint8_t percent = 100;         // 0..100
  uint32_t pitches_7_days = 0;   // this day and the six before, saturating
  uint8_t consecutive_days = 0;  // 0..6, counted back from the day before
  bool pitched_today = false;
  bool start_available = true;
  bool relief_available = true;
  uint8_t start_ready_in = 0;   // 0..7 days
  uint8_t relief_ready_in = 0;  // 0..7 days

  bool operator==(const Readiness&) const = default;
};

inline constexpr uint8_t kStartReadyPercent = 85;
inline constexpr uint8_t kReliefReadyPercent = 75;

// Readiness for `day` with both ready-in values left at 0. `stamina` in rating points;
// it is clamped to 20..80 for the recovery rate.
Readiness readiness_on_day(std::span<const PitchCount> history, int32_t day, double stamina);

// As readiness_on_day, plus the days until he may start and relieve (at most 7), judged
// from the appearances on or before `day` only.
Readiness compute_readiness(std::span<const PitchCount> history, int32_t day, double stamina);

}  // namespace engine::sim
