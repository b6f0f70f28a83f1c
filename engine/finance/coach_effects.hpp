#pragma once
// What a coach's three ratings are worth: weekly recruiting pitches and their starting budget,
// weekly scoutings, and training picks. Pure: the answer comes from the three ratings alone.
#include <cstdint>
#include <optional>

namespace engine::finance {

struct CoachEffects {
  std::uint32_t pitches;
  std::int32_t budget;
  std::uint32_t scouts;
  std::uint32_t picks;
  // The next recruiting, scouting and development value (at most 99) at which pitches, scouts
  // and picks rise; none when no such value is left.
  std::optional<std::int32_t> next[3];
};

CoachEffects coach_effects(std::int32_t recruiting, std::int32_t scouting,
                           std::int32_t development);

}  // namespace engine::finance
