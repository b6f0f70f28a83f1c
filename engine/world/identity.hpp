#pragma once
// Who a generated player is: name, hands and hometown. Roster players and recruits draw
// these the same way and in the same order (first name, surname, hands, hometown).
#include "engine/rng.hpp"
#include "engine/world/generated_people.hpp"
#include "engine/world/world_data.hpp"

namespace engine::world {

// A player at `position` with only his identity drawn; the caller fills in the rest.
GeneratedPlayer draw_player_identity(const WorldData& world, const CityWeights& local,
                                     Position position, Rng& rng);

}  // namespace engine::world
