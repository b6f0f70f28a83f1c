/*
 * Draws coaches by taking a name from the older first-name and surname tables and then three
 * normal ratings around a centre. The functions that return coaches differ in centre, role and
 * number but share one drawing routine, so each coach uses the same draws in the same order.
 */
#include "engine/world/staff.hpp"

#include <algorithm>

#include "engine/numeric.hpp"

namespace engine::world {

std::string_view coach_role_name(CoachRole role) {
  return role == CoachRole::Head ? "head" : "assistant";
}

namespace {

uint8_t coach_rating(double centre, double draw) {
  // Centre 50 with a draw of 1.5 gives 68; a draw of 5 gives 110, cut to 99. The clamp also keeps
  // the value within uint8_t.
  return static_cast<uint8_t>(std::clamp(round_i32(centre + 12 * draw), 1, 99));
}

// Older first name, surname, then recruiting, scouting and development around `centre`.
GeneratedCoach draw_coach(const WorldData& world, double centre, CoachRole role, Rng& rng) {
  GeneratedCoach coach;
  coach.first_name = draw_weighted(world.older_first_names, rng);
  coach.last_name = draw_weighted(world.surnames, rng);
  coach.recruiting = coach_rating(centre, rng_normal(rng));
  coach.scouting = coach_rating(centre, rng_normal(rng));
  coach.development = coach_rating(centre, rng_normal(rng));
  coach.role = role;
  return coach;
}

}  // namespace

uint8_t staff_rating(int32_t prestige, double draw) {
  return coach_rating(35 + 0.3 * prestige, draw);
}

std::vector<GeneratedCoach> generate_staff(const WorldData& world, int32_t prestige, Rng& rng) {
  std::vector<GeneratedCoach> staff;
  for (size_t i = 0; i < 4; ++i)
    staff.push_back(draw_coach(world, 35 + 0.3 * prestige,
                               i == 0 ? CoachRole::Head : CoachRole::Assistant, rng));
  return staff;
}

GeneratedCoach generate_head_coach(const WorldData& world, int32_t prestige, Rng& rng) {
  return draw_coach(world, 35 + 0.3 * prestige, CoachRole::Head, rng);
}

GeneratedCoach generate_pool_coach(const WorldData& world, Rng& rng) {
  // The fixed centre of 40 matches a program of prestige about 17.
  return draw_coach(world, 40, CoachRole::Assistant, rng);
}

}  // namespace engine::world
