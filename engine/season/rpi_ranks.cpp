/*
 * Chains two steps: the RPI value of each program, then places from those values.
 */
#include "engine/season/rpi_ranks.hpp"

#include "engine/season/value_places.hpp"

namespace engine::season {

std::map<std::int64_t, std::uint32_t> rpi_ranks(std::span<const TeamGame> games) {
  return places_by_value(rpi_values(games));
}

}  // namespace engine::season
