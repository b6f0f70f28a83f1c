#pragma once
// Small valid universes for the tests that build worlds and saves from one.
#include <cstddef>

#include "engine/universe/universe.hpp"

namespace app::test {

// `programs` programs dealt in turn into `conferences` conferences "C1", "C2", ... (each needs
// at least four), named "School 1", ...; prestige rises with the index (0, 13, 26, ... modulo
// 100) and the places spread over the map, so every program draws differently.
engine::universe::Universe test_universe(std::size_t programs, std::size_t conferences);

}  // namespace app::test
