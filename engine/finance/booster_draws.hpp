#pragma once
// The draws that make a booster: his wish, his giving capacity, and the whole of a new local
// booster or of a former player turned booster. Each function draws from the caller's
// generator in a fixed order (given per function), so the same generator state always makes
// the same booster.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/finance/booster_goal.hpp"
#include "engine/finance/facility.hpp"
#include "engine/rng.hpp"
#include "engine/world/world_data.hpp"

namespace engine::finance {

// One uniform u, and a second one only for a facility pick: below 0.4 a project on a facility
// drawn with weight 5 - level (0 above level 5) in list order; otherwise (or with no positive
// weight) below 0.55 the conference title, below 0.75 Omaha from prestige 55 on and the
// tournament below it, else a wins target of min(prestige / 4 + 28, 45).
Goal draw_booster_wish(std::int64_t prestige, std::span<const FacilityLevel> facilities, Rng& rng);

// A generated booster's capacity in dollars for a normal draw z:
// round(e^(0.7 z) * (1500 * prestige + 8000) / 1000) thousands.
std::int64_t booster_capacity(std::int64_t prestige, double z);

// A former player's capacity: one normal draw for booster_capacity, scaled by 1 + 0.5 * score
// (score limited to 0..1) and rounded to whole thousands.
std::int64_t booster_gift_amount(std::int64_t prestige, Rng& rng, double score);

// What a new booster needs to know of the program's current boosters.
struct CurrentBooster {
  std::string last_name;
  std::string background;
};

struct NewBooster {
  std::string first_name;
  std::string last_name;
  std::string background;
  std::int64_t capacity = 0;
  std::int32_t enthusiasm = 0;
  Goal wish;
};

// A local donor. Draws in order: first and last name (drawn again, both, while the last name
// is a current booster's, at most 8 times), the background among the 30 templates no current
// booster holds (all 30 when every one is held), one normal for the capacity, the enthusiasm
// (40-80) and the wish. `state` replaces "{state}" in the templates.
NewBooster draw_local_booster(const world::WorldData& world,
                              std::span<const CurrentBooster> current, std::int64_t prestige,
                              std::string_view state, std::span<const FacilityLevel> facilities,
                              Rng& rng);

// The drawn part of a former player turned booster. Draws in order: the capacity
// (booster_gift_amount), the enthusiasm (60-90) and the wish.
struct AlumniBoosterDraws {
  std::int64_t capacity = 0;
  std::int32_t enthusiasm = 0;
  Goal wish;
};
AlumniBoosterDraws draw_alumni_booster(std::int64_t prestige,
                                       std::span<const FacilityLevel> facilities, double score,
                                       Rng& rng);

}  // namespace engine::finance
