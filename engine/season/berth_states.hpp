#pragma once
// Who is sure of a place, still in the race, or out, in a race for a fixed number of places.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::season {

struct RaceRecord {
  std::uint32_t wins = 0;
  std::uint32_t losses = 0;
  std::uint32_t remaining = 0;  // games still to play that count in the race
};

enum class BerthState : std::uint8_t { Clinched, Alive, Out };

// One state per record, same order, for k places. A tie counts against clinching and in
// favour of staying alive. A record without games has both shares 0.
std::vector<BerthState> berth_states(std::span<const RaceRecord> records, std::size_t k);

}  // namespace engine::season
