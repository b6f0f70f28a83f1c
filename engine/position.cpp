/*
 * Converts positions to code texts and back by index, so kPositionCodes, kAllPositions and the
 * enum must all keep the same order.
 */
#include "engine/position.hpp"

#include <string>

#include "engine/parse_error.hpp"

namespace engine {

std::string_view position_name(Position position) {
  return kPositionCodes[position_index(position)];
}

Position parse_position(std::string_view text) {
  for (size_t i = 0; i < kPositionCodes.size(); ++i)
    if (kPositionCodes[i] == text) return kAllPositions[i];
  throw ParseError("unknown position: " + std::string(text));
}

}  // namespace engine
