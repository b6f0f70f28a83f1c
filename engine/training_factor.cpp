/*
 * Turns coaches' ratings, development money and two practice facilities into the multipliers and
 * pick counts of training. growth_factors computes one base with staff_factor and multiplies it by
 * practice_multiplier once per facility, so staff and money move hitters and pitchers alike and
 * only the facilities set them apart. staff_development is a separate step whose staff value has
 * the meaning staff_factor expects.
 */
#include "engine/training_factor.hpp"

#include <algorithm>
#include <limits>

#include "engine/finance/allocation_effects.hpp"
#include "engine/finance/coach_ratings.hpp"
#include "engine/finance/facility_rules.hpp"
#include "engine/numeric.hpp"
#include "engine/ratings.hpp"

namespace engine {

StaffDevelopment staff_development(std::span<const std::int32_t> development_ratings) {
  // Summed in 64 bits and capped on return, so a large total ends at the 32-bit maximum instead of
  // wrapping.
  std::int64_t picks = 0;
  for (std::int32_t rating : development_ratings) picks += finance::training_picks(rating);
  return {top_four_mean(development_ratings),
          static_cast<std::int32_t>(
              std::min<std::int64_t>(picks, std::numeric_limits<std::int32_t>::max()))};
}

double staff_factor(std::int32_t staff, std::int64_t development_money) {
  const std::int32_t input = finance::development_input(development_money);
  // With input 50 and staff 65: (15 + 45.5 - 50) / 30 = 0.35, a factor of 1.07. The clamp takes
  // hold once the weighted mean leaves 20 to 80.
  const double spread = (0.3 * input + 0.7 * staff - 50.0) / 30.0;
  return 1.0 + 0.2 * std::clamp(spread, -1.0, 1.0);
}

double practice_multiplier(std::uint8_t effective_level) {
  // Level 2 is the neutral point. The cap is applied here alone, so a level above it is still
  // reported in GrowthFactors but gains nothing more.
  const int capped = std::min<int>(effective_level, finance::kTopFacilityLevel);
  return 1.0 + 0.08 * (capped - 2);
}

GrowthFactors growth_factors(std::int32_t staff, std::int64_t development_money,
                             const finance::AgedFacility& indoor,
                             const finance::AgedFacility& dev_center) {
  const double base = staff_factor(staff, development_money);
  GrowthFactors factors;
  factors.indoor_level = finance::effective_level(indoor.level, indoor.age);
  factors.dev_center_level = finance::effective_level(dev_center.level, dev_center.age);
  factors.hitter_multiplier = base * practice_multiplier(factors.indoor_level);
  factors.pitcher_multiplier = base * practice_multiplier(factors.dev_center_level);
  factors.budget = development_money;
  factors.staff = staff;
  return factors;
}

}  // namespace engine
