#pragma once
// A program's generated coaching staff.
#include <cstdint>
#include <vector>

#include "engine/rng.hpp"
#include "engine/world/generated_people.hpp"
#include "engine/world/world_data.hpp"

namespace engine::world {

// Four coaches, the head coach first, then three assistants. Per coach: older first name,
// surname, then one normal draw each for recruiting, scouting and development (2 + 36 steps).
std::vector<GeneratedCoach> generate_staff(const WorldData& world, int32_t prestige, Rng& rng);

// A head coach for a program of the given prestige: the draws of the head coach of
// generate_staff (older first name, surname, three normal draws around 35 + 0.3 prestige).
GeneratedCoach generate_head_coach(const WorldData& world, int32_t prestige, Rng& rng);

// An unattached assistant of the new world's pool: older first name, surname, then one normal
// draw each for recruiting, scouting and development, round(40 + 12 * draw) clamped to 1-99.
GeneratedCoach generate_pool_coach(const WorldData& world, Rng& rng);

// One staff rating from a normal draw: round(35 + 0.3 * prestige + 12 * draw), halves away
// from zero, clamped to 1-99.
uint8_t staff_rating(int32_t prestige, double draw);

}  // namespace engine::world
