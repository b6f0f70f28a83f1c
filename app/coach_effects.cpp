/*
 * Translates a coach's three ratings into pitches, budget, scouts and training picks, and finds
 * for each rating the next value that would improve its effect. coach_effects does the arithmetic
 * through the finance functions and next_step; the command wraps it, reading three arguments and
 * returning the figures as JSON. A rating with no better value left up to 99 gets null in the next
 * array.
 */
#include "app/coach_effects.hpp"

#include <algorithm>

#include "app/app_context.hpp"
#include "app/dispatch/registry.hpp"
#include "engine/finance/coach_ratings.hpp"

namespace app {

namespace {

using engine::finance::training_picks;
using engine::finance::weekly_pitches;
using engine::finance::weekly_scouts;

// The smallest value in (x, 99] whose effect exceeds the effect of x. Values at or below 0 share
// the effect of 0, so the search starts there.
template <class Effect>
std::optional<std::int32_t> next_step(std::int32_t x, Effect effect) {
  const auto now = effect(x);
  // The counter is 64-bit so that x + 1 cannot overflow at the largest 32-bit rating; a rating of
  // 99 or more skips the loop.
  for (std::int64_t v = std::max<std::int64_t>(std::int64_t{x} + 1, 0); v <= 99; ++v)
    if (effect(static_cast<std::int32_t>(v)) > now) return static_cast<std::int32_t>(v);
  return std::nullopt;
}

Json coach_effects_command(AppContext&, const dispatch::Args& args) {
  auto recruiting = args.get<std::int32_t>("recruiting");
  auto scouting = args.get<std::int32_t>("scouting");
  auto development = args.get<std::int32_t>("development");
  const CoachEffects effects = coach_effects(recruiting, scouting, development);
  Json next = Json::array();
  for (const auto& step : effects.next) next.push_back(step ? Json(*step) : Json(nullptr));
  return Json{{"pitches", effects.pitches},
              {"budget", effects.budget},
              {"scouts", effects.scouts},
              {"picks", effects.picks},
              {"next", next}};
}

const dispatch::CommandRegistrar reg("coach_effects", coach_effects_command);

}  // namespace

CoachEffects coach_effects(std::int32_t recruiting, std::int32_t scouting,
                           std::int32_t development) {
  // The second figure grows by 1 for each 5 points of recruiting, from 20 to 40: a rating of 73
  // gives 20 + 14 = 34.
  return {weekly_pitches(recruiting),
          20 + std::clamp<std::int32_t>(recruiting, 0, 100) / 5,
          weekly_scouts(scouting),
          training_picks(development),
          {next_step(recruiting, weekly_pitches), next_step(scouting, weekly_scouts),
           next_step(development, training_picks)}};
}

}  // namespace app
