/*
 * Draws a player's name, hands and hometown from the world's tables, all from one random stream.
 */
#include "engine/world/identity.hpp"

#include "engine/world/hands.hpp"

namespace engine::world {

GeneratedPlayer draw_player_identity(const WorldData& world, const CityWeights& local,
                                     Position position, Rng& rng) {
  GeneratedPlayer player;
  player.position = position;
  // Each draw advances rng, so reordering these steps changes the players a given seed produces.
  player.first_name = draw_weighted(world.young_first_names, rng);
  player.last_name = draw_weighted(world.surnames, rng);
  Hands hands = draw_hands(position, rng);
  player.throws = std::move(hands.throws);
  player.bats = std::move(hands.bats);
  const City& home = draw_hometown(world, local, rng);
  // Assigning the view to a string copies the text.
  player.hometown = home.city;
  player.home_state = home.state;
  player.home_lat = home.lat;
  player.home_lon = home.lon;
  return player;
}

}  // namespace engine::world
