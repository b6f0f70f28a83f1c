#include "engine/finance/coach_effects.hpp"

#include <algorithm>

#include "engine/finance/coach_ratings.hpp"

namespace engine::finance {

namespace {

// The smallest value in (x, 99] whose effect exceeds the effect of x. Values at or below 0 share
// the effect of 0, so the search starts there.
template <class Effect>
std::optional<std::int32_t> next_step(std::int32_t x, Effect effect) {
  const auto now = effect(x);
  for (std::int64_t v = std::max<std::int64_t>(std::int64_t{x} + 1, 0); v <= 99; ++v)
    if (effect(static_cast<std::int32_t>(v)) > now) return static_cast<std::int32_t>(v);
  return std::nullopt;
}

}  // namespace

CoachEffects coach_effects(std::int32_t recruiting, std::int32_t scouting,
                           std::int32_t development) {
  return {weekly_pitches(recruiting),
          20 + std::clamp<std::int32_t>(recruiting, 0, 100) / 5,
          weekly_scouts(scouting),
          training_picks(development),
          {next_step(recruiting, weekly_pitches), next_step(scouting, weekly_scouts),
           next_step(development, training_picks)}};
}

}  // namespace engine::finance
