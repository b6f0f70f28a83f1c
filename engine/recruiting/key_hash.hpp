#pragma once
// A fixed per-save hash: the key chain that derive_stream seeds its generator from, taken
// as a value. Recruiting uses it where a draw must never change between calls (a recruit's
// fit with a program, his public overall, the order of his line).
#include <array>
#include <cstdint>

#include "engine/rng.hpp"

namespace engine::recruiting {

// stream_hash over (seed, tag, first, second).
inline std::uint64_t key_hash(std::uint64_t seed, std::uint32_t tag, std::uint64_t first,
                              std::uint64_t second) {
  const std::array<std::uint64_t, 4> keys = {seed, tag, first, second};
  return stream_hash(keys);
}

}  // namespace engine::recruiting
