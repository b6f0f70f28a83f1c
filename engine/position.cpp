#include "engine/position.hpp"

#include <string>

#include "engine/parse_error.hpp"

namespace engine {

namespace {
constexpr std::array<std::string_view, kPositionCount> kCodes = {"C",  "1B", "2B", "SS", "3B", "LF",
                                                                 "CF", "RF", "DH", "SP", "RP"};
}  // namespace

std::string_view position_name(Position position) { return kCodes[position_index(position)]; }

Position parse_position(std::string_view text) {
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == text) return kAllPositions[i];
  throw ParseError("unknown position: " + std::string(text));
}

}  // namespace engine
