#pragma once
// High-school recruits and the local players that fill the gaps of a roster (walk-ons).
// Every draw comes from the caller's generator in a fixed order.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ratings.hpp"
#include "engine/rng.hpp"
#include "engine/world/generated_people.hpp"
#include "engine/world/world_data.hpp"

namespace engine::world {

// One recruit of the given position and talent (whole points; clamped to 25-78). Draws, in
// order: first name, surname, throwing hand, batting side, hometown (two steps, `local`
// 70% of the time), potential, then one normal per rating: 7 + 12 x 8 steps for a hitter,
// 7 + 12 x 5 for a pitcher. A hitter's rare second glove is decided on a private generator
// seeded from the next two outputs, which are not consumed. No stars or ranks.
GeneratedPlayer generate_recruit(const WorldData& world, Position position, int32_t hs_class,
                                 const CityWeights& local, Rng& rng, double talent);

// The roster's players per position index, updated in place as positions are chosen.
using PositionCounts = std::array<uint32_t, kPositionCount>;

// Players per position index on a 34-man roster; walk-ons fill toward it and the recruiting
// AI aims for it.
inline constexpr PositionCounts kRosterTargets = {3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 9};

// n players near (lat, lon). Positions are chosen first, without drawing, by how far each
// position's count is below its target of a 34-man roster (ties to the earlier position);
// then each player draws his talent (one normal) and is generated as a recruit.
std::vector<GeneratedPlayer> generate_local_players(const WorldData& world, PositionCounts& counts,
                                                    size_t n, int32_t prestige, int32_t hs_class,
                                                    double lat, double lon, Rng& rng);

}  // namespace engine::world
