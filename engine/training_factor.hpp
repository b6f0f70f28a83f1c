#pragma once
// What a program's staff, development money and practice facilities make of a training pick:
// the number of picks its coaches give and the multipliers that scale a pick's gain.
#include <cstdint>
#include <span>

#include "engine/finance/facility.hpp"

namespace engine {

// A staff's development value (top_four_mean of its coaches' development ratings) and its
// training picks (the sum over the coaches of training_picks of each rating).
struct StaffDevelopment {
  std::int32_t staff = 0;
  std::int32_t picks = 0;
};

StaffDevelopment staff_development(std::span<const std::int32_t> development_ratings);

struct GrowthFactors {
  double hitter_multiplier = 1.0;   // staff factor x indoor practice facility
  double pitcher_multiplier = 1.0;  // staff factor x player development center
  std::int64_t budget = 0;          // the development money the factors were made from
  std::int32_t staff = 0;           // the staff development value passed in
  std::uint8_t indoor_level = 0;    // effective levels after wear, without the cap at 5
  std::uint8_t dev_center_level = 0;
};

// 0.8 to 1.2 from the staff value and the development money (none counted below 0):
// 1 + 0.2 * clamp((0.3 * input + 0.7 * staff - 50) / 30, -1, 1), where the money's input level
// is 20 + 60 * (1 - e^-((money / 300000)^0.68)), rounded half away from zero.
double staff_factor(std::int32_t staff, std::int64_t development_money);

// 1 + 0.08 * (min(effective level, 5) - 2): 0.84 at level 0, 1.24 at level 5.
double practice_multiplier(std::uint8_t effective_level);

GrowthFactors growth_factors(std::int32_t staff, std::int64_t development_money,
                             const finance::AgedFacility& indoor,
                             const finance::AgedFacility& dev_center);

}  // namespace engine
