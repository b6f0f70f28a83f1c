#include "engine/rng.hpp"

#include <array>
#include <limits>
#include <string>

#include "engine/internal_error.hpp"

namespace engine {

namespace {

constexpr uint64_t kGolden = 0x9e3779b97f4a7c15ULL;

uint64_t chain_step(uint64_t h, uint64_t key) {
  uint64_t x = (h ^ key) + kGolden;
  uint64_t z = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

Rng seeded(uint64_t seed, uint64_t increment) {
  return Rng{(seed + increment) * kRngMultiplier + increment, increment};
}

// Both overloads share one algorithm. n is the span high - low + 1; it is taken in 64 bits
// so that the full 32-bit span (2^32, which wraps to 0 in 32 bits) draws uniformly instead
// of dividing by zero. Every smaller span gives the same n either way.
uint32_t draw_offset(Rng& rng, uint64_t n) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  const uint64_t threshold = kMax - (kMax % n);
  for (;;) {
    const uint64_t a = rng_next_u32(rng);
    const uint64_t b = rng_next_u32(rng);
    const uint64_t x = (a << 32) | b;
    if (x < threshold) return static_cast<uint32_t>(x % n);
  }
}

}  // namespace

Rng rng_from_seed(uint64_t seed) { return seeded(seed, kRngDefaultIncrement); }

Rng rng_with_stream(uint64_t seed, uint64_t stream) { return seeded(seed, (stream << 1) | 1); }

uint64_t stream_hash(std::span<const uint64_t> keys) {
  uint64_t h = kGolden;
  for (uint64_t key : keys) h = chain_step(h, key);
  return h;
}

Rng derive_stream(uint64_t seed, uint32_t tag, std::initializer_list<uint64_t> keys) {
  uint64_t h = chain_step(chain_step(kGolden, seed), tag);
  for (uint64_t key : keys) h = chain_step(h, key);
  return rng_from_seed(h);
}

uint64_t game_seed(uint64_t seed, int64_t game_id) {
  return derive_stream(seed, kTagGame, {static_cast<uint64_t>(game_id)}).state;
}

uint32_t rng_range_inclusive(Rng& rng, uint32_t low, uint32_t high) {
  if (high < low)
    internal_error("empty range " + std::to_string(low) + "..=" + std::to_string(high));
  return low + draw_offset(rng, uint64_t{high} - low + 1);
}

int32_t rng_range_inclusive(Rng& rng, int32_t low, int32_t high) {
  if (high < low)
    internal_error("empty range " + std::to_string(low) + "..=" + std::to_string(high));
  const uint64_t n = static_cast<uint64_t>(int64_t{high} - int64_t{low}) + 1;
  return static_cast<int32_t>(static_cast<uint32_t>(low) + draw_offset(rng, n));
}

double rng_normal(Rng& rng) {
  double sum = 0.0;
  for (int i = 0; i < 12; ++i) sum += rng_uniform(rng);
  return sum - 6.0;
}

size_t rng_weighted_index(Rng& rng, std::span<const double> weights) {
  double total = 0.0;
  for (double w : weights) total += w;
  if (weights.empty() || !(total > 0.0)) internal_error("no weight to draw from");
  double target = total * rng_uniform(rng);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > target) return i;
    target -= weights[i];
  }
  // Rounding left the walk without a choice: fall back to the last drawable weight.
  size_t last = 0;
  for (size_t i = 0; i < weights.size(); ++i)
    if (weights[i] > 0.0) last = i;
  return last;
}

uint64_t save_seed_from_unix_nanos(unsigned __int128 nanos) {
  const std::array<uint64_t, 2> keys{static_cast<uint64_t>(nanos),
                                     static_cast<uint64_t>(nanos >> 64)};
  return stream_hash(keys);
}

}  // namespace engine
