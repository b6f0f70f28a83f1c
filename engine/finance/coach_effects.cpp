#include "engine/finance/coach_effects.hpp"

#include <algorithm>

namespace engine::finance {

namespace {

std::int64_t clamp_rating(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, 100); }
std::int64_t pitches_for(std::int64_t recruiting) { return 2 + clamp_rating(recruiting) / 25; }
std::int64_t scouts_for(std::int64_t scouting) { return 1 + clamp_rating(scouting) / 34; }
std::int64_t picks_for(std::int64_t development) {
  return 1 + std::max<std::int64_t>(development, 0) / 25;
}

// The smallest value in (x, 99] whose effect exceeds the effect of x. Values at or below 0 share
// the effect of 0, so the search starts there.
template <class Effect>
std::optional<std::int32_t> next_step(std::int64_t x, Effect effect) {
  const std::int64_t now = effect(x);
  for (std::int64_t v = std::max<std::int64_t>(x + 1, 0); v <= 99; ++v)
    if (effect(v) > now) return static_cast<std::int32_t>(v);
  return std::nullopt;
}

}  // namespace

CoachEffects coach_effects(std::int32_t recruiting, std::int32_t scouting,
                           std::int32_t development) {
  return {static_cast<std::uint32_t>(pitches_for(recruiting)),
          static_cast<std::int32_t>(20 + clamp_rating(recruiting) / 5),
          static_cast<std::uint32_t>(scouts_for(scouting)),
          static_cast<std::uint32_t>(picks_for(development)),
          {next_step(recruiting, pitches_for), next_step(scouting, scouts_for),
           next_step(development, picks_for)}};
}

}  // namespace engine::finance
