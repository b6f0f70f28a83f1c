#include "engine/world/hands.hpp"

#include <array>

namespace engine::world {
namespace {

// Chance of throwing left-handed, by position index.
constexpr std::array<double, kPositionCount> kLeftThrowChance = {0,    0.25, 0,    0,   0,  0.25,
                                                                 0.25, 0.25, 0.25, 0.3, 0.3};

}  // namespace

Hands draw_hands(Position position, Rng& rng) {
  Hands hands;
  // One character assigned, not a literal: GCC 12 at -O3 misreads assign(const char*).
  hands.throws.assign(1, rng_uniform(rng) < kLeftThrowChance[position_index(position)] ? 'L' : 'R');
  const double u = rng_uniform(rng);
  // Left-handed throwers mostly bat left too; right-handed throwers mostly bat right.
  const bool lefty = hands.throws == "L";
  const double left_below = lefty ? 0.88 : 0.29;
  const double switch_below = lefty ? 0.92 : 0.34;
  hands.bats.assign(1, u < left_below ? 'L' : u < switch_below ? 'S' : 'R');
  return hands;
}

}  // namespace engine::world
