#pragma once
// The throwing hand and batting side of a generated player: two steps, throws first.
#include <string>

#include "engine/ratings.hpp"
#include "engine/rng.hpp"

namespace engine::world {

struct Hands {
  std::string throws;  // "L" or "R"
  std::string bats;    // "L", "R" or "S"
};

Hands draw_hands(Position position, Rng& rng);

}  // namespace engine::world
