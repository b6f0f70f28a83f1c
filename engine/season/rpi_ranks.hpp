#pragma once
// The national ranking by RPI over whichever played games the caller passes.
#include <cstdint>
#include <map>
#include <span>

#include "engine/season/rpi.hpp"

namespace engine::season {

// Every program with an entry gets a place 1..n: higher RPI first, equal RPI by smaller id, so
// no two share a place. Both entries of every game must be given (see rpi_components).
std::map<std::int64_t, std::uint32_t> rpi_ranks(std::span<const TeamGame> games);

}  // namespace engine::season
