#pragma once
// The position a player has mostly been playing this season, when it is not his listed one:
// for a hitter the position of most of his box lines, for a pitcher the role his starts show.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/position.hpp"

namespace engine {

struct SeasonUsage {
  std::array<std::uint32_t, kPositionCount> lines_at{};  // box lines by position index
  std::uint32_t appearances = 0;
  std::uint32_t starts = 0;
};

// A hitter (C to DH): none under 10 box lines; else the position of C to DH with the most
// lines (ties to the earlier one) when it holds at least half of them and is not his listed one. A
// pitcher: none under 6 appearances; else SP when he started at least half of them, else RP,
// unless that is his listed role.
std::optional<Position> playing_position(Position listed, const SeasonUsage& usage);

}  // namespace engine
