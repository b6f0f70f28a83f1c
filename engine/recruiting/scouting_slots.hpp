#pragma once
// One week's scouting allowance of each coach of a staff, and which coach files the next
// report. Pure.
#include <cstdint>
#include <optional>
#include <span>

namespace engine::recruiting {

struct ScoutingSlot {
  std::int64_t coach_id = 0;
  std::uint32_t used = 0;  // reports he filed this week
  std::uint32_t max = 0;   // his allowance this week

  bool operator==(const ScoutingSlot&) const = default;
};

// The slot with the most free reports; on equal free reports the last in list order (the
// lists come in ascending coach id, so the higher id). None when nobody has a free report.
std::optional<ScoutingSlot> pick_scout(std::span<const ScoutingSlot> slots);

}  // namespace engine::recruiting
