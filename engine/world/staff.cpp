#include "engine/world/staff.hpp"

#include <algorithm>

#include "engine/numeric.hpp"

namespace engine::world {

std::string_view coach_role_name(CoachRole role) {
  return role == CoachRole::Head ? "head" : "assistant";
}

uint8_t staff_rating(int32_t prestige, double draw) {
  return static_cast<uint8_t>(std::clamp(round_i32(35 + 0.3 * prestige + 12 * draw), 1, 99));
}

std::vector<GeneratedCoach> generate_staff(const WorldData& world, int32_t prestige, Rng& rng) {
  std::vector<GeneratedCoach> staff(4);
  for (size_t i = 0; i < staff.size(); ++i) {
    GeneratedCoach& coach = staff[i];
    coach.first_name = draw_weighted(world.older_first_names, rng);
    coach.last_name = draw_weighted(world.surnames, rng);
    coach.recruiting = staff_rating(prestige, rng_normal(rng));
    coach.scouting = staff_rating(prestige, rng_normal(rng));
    coach.development = staff_rating(prestige, rng_normal(rng));
    coach.role = i == 0 ? CoachRole::Head : CoachRole::Assistant;
  }
  return staff;
}

}  // namespace engine::world
