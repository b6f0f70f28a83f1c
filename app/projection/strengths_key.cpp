/*
 * Hashes each program id with its four units, in the map's order, into one 64-bit key.
 */
#include "app/projection/strengths_key.hpp"

#include <bit>
#include <vector>

#include "engine/rng.hpp"

namespace app::projection {

std::int64_t strengths_key(const StrengthsMap& strengths) {
  std::vector<std::uint64_t> keys;
  keys.reserve(strengths.size() * 5);
  for (const auto& [program, units] : strengths) {
    keys.push_back(static_cast<std::uint64_t>(program));
    // The exact bits are hashed, without rounding, so even the smallest change in a unit changes
    // the hashed input.
    for (double unit : {units.lineup, units.defense, units.rotation, units.bullpen})
      keys.push_back(std::bit_cast<std::uint64_t>(unit));
  }
  return std::bit_cast<std::int64_t>(engine::stream_hash(keys));
}

}  // namespace app::projection
