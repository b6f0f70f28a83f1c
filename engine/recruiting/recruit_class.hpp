#pragma once
// A new high-school class: sized from the roster spots that will be open, drawn with the
// recruit generator and starred by a noisy talent score. Pure; the app layer stores it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/world/generated_people.hpp"
#include "engine/world/world_data.hpp"

namespace engine::recruiting {

// R(1.25 x open spots), halves away from zero; never negative.
std::size_t recruit_class_size(std::int64_t open_spots);

// Stars of each place 0..n-1 of a ranked class of n: five below R(0.03 n), four below
// R(0.12 n), three below R(0.35 n), two below R(0.70 n), one for the rest.
std::vector<std::uint8_t> stars_by_place(std::size_t n);

// Stars of each recruit of a class by his score, in the order given: the class is ranked by
// score, highest first in the IEEE total order, equal scores keeping their order.
std::vector<std::uint8_t> stars_by_score(std::span<const double> scores);

struct ClassRecruit {
  world::GeneratedPlayer player;
  std::uint8_t stars = 1;
};

// The n recruits of class `year`, in draw order, all from one generator derived from the
// seed and the year: per recruit a position (one uniform), a talent (one normal) and the
// recruit generator with hometowns drawn nationally; then per recruit two normals for his
// score, by which the class is ranked (stably) and starred.
std::vector<ClassRecruit> draw_recruit_class(const world::WorldData& tables, std::uint64_t seed,
                                             std::int32_t year, std::size_t n);

}  // namespace engine::recruiting
