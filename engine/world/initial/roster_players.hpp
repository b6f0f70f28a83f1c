#pragma once
// The players of a program's first roster, invented around its template roster.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/rng.hpp"
#include "engine/world/generated_people.hpp"
#include "engine/world/world_data.hpp"

namespace engine::world::initial {

// The 34 players of template roster `roster_index` (an index into load_template_rosters()),
// in template order, with position, potential and ratings unchanged and hs_class =
// start_year - class year - 1. Per player: young first name, surname, throwing hand,
// batting side and hometown near (lat, lon): six steps. An index beyond the table throws
// InternalError.
std::vector<GeneratedPlayer> generate_roster_players(const WorldData& world, size_t roster_index,
                                                     int32_t start_year, Rng& rng, double lat,
                                                     double lon);

}  // namespace engine::world::initial
