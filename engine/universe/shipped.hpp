#pragma once
// The four universes carried in the program, each as the three texts of a universe folder.
// "builtin" (the first row) is the universe used wherever none is named.
#include <span>
#include <string_view>

#include "engine/universe/universe.hpp"

namespace engine::universe {

struct ShippedUniverse {
  std::string_view id;
  std::string_view programs_csv;
  std::string_view conferences_csv;
  std::string_view universe_json;
};

// The rows in their fixed order: "builtin", "builtin-cities", "builtin-fifty", "builtin-hundred".
std::span<const ShippedUniverse> shipped_universes();

// True when id is exactly (case-sensitive) one of the four shipped identifiers.
bool builtin_universe_ids(std::string_view id);

// The row with this id, or nullptr.
const ShippedUniverse* find_shipped_universe(std::string_view id);

// Builds the row's validated universe afresh (name from universe.json, naming from its
// "naming" member). The texts are part of the build: any fault is an InternalError naming
// the failed step ("shipped universe is valid: ...").
Universe load_shipped_universes(const ShippedUniverse& row);

}  // namespace engine::universe
