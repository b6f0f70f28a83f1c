/*
 * Builds a roster by walking one template: position, potential and ratings come from the template
 * player, while name, hands and hometown are drawn at random.
 */
#include "engine/world/initial/roster_players.hpp"

#include <string>

#include "engine/internal_error.hpp"
#include "engine/world/identity.hpp"
#include "engine/world/initial/template_rosters.hpp"

namespace engine::world::initial {

std::vector<GeneratedPlayer> generate_roster_players(const WorldData& world, size_t roster_index,
                                                     int32_t start_year, Rng& rng, double lat,
                                                     double lon) {
  const auto& rosters = load_template_rosters();
  if (roster_index >= rosters.size())
    internal_error("template roster index " + std::to_string(roster_index) + " out of range");
  // Built once, as it depends on the location and not on the player.
  const CityWeights local = local_hometown_table(world.cities, lat, lon);

  std::vector<GeneratedPlayer> players;
  players.reserve(rosters[roster_index].players.size());
  for (const TemplatePlayer& source : rosters[roster_index].players) {
    GeneratedPlayer player = draw_player_identity(world, local, source.position, rng);
    // With a start_year of 2025, a class_year of 1 gives 2023 and a class_year of 3 gives 2021.
    player.hs_class = start_year - source.class_year - 1;
    player.potential = source.potential;
    player.ratings = source.ratings;
    players.push_back(std::move(player));
  }
  return players;
}

}  // namespace engine::world::initial
