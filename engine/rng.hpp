#pragma once
// The one random generator of the game: PCG32 (XSH-RR, 64-bit state, 32-bit output) with
// the reference seeding, and streams derived from the save seed through a SplitMix64 key
// chain. Every sequence is part of the saved game's meaning (results, replays), so all of
// this must stay bit for bit as it is; the golden tests pin it.
//
// A generator is a plain value owned by one operation: copying it copies the stream. Each
// drawing function advances it in place. Callers draw in a fixed order; changing the order
// changes every later result.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace engine {

struct Rng {
  uint64_t state;
  uint64_t increment;  // always odd
};

inline constexpr uint64_t kRngMultiplier = 0x5851f42d4c957f2dULL;
inline constexpr uint64_t kRngDefaultStream = 0xda3e39cb94b95bdbULL;
inline constexpr uint64_t kRngDefaultIncrement =
    0xb47c73972972b7b7ULL;  // (default stream << 1) | 1

// Purpose tags: one per use of randomness. The comment names the keys that follow the save
// seed and the tag. "number" tags feed stream_hash directly and build no generator.
inline constexpr uint32_t kTagGame = 0x9a3e0000;          // game id (simulation and managed replay)
inline constexpr uint32_t kTagFatigue = 0xfa716e;         // game id, player id
inline constexpr uint32_t kTagSchedule = 0x5c4ed01e;      // year
inline constexpr uint32_t kTagRecruitClass = 0xc1a55000;  // year
inline constexpr uint32_t kTagComputerPitches = 0xa17000;   // year, recruiting week
inline constexpr uint32_t kTagPitchGainTable = 0x4ef0000;   // none
inline constexpr uint32_t kTagWalkOns = 0x3a1c0000;         // year, program id
inline constexpr uint32_t kTagPitchHand = 0x917c4000;       // year, recruiting week, recruit id
inline constexpr uint32_t kTagProgramOrder = 0x1e7e4e57;    // number: recruit id, program id
inline constexpr uint32_t kTagInterestFit = 0xf17;          // number: recruit id, program id
inline constexpr uint32_t kTagScouting = 0x5c07;            // number: 1 or 2, recruit id
inline constexpr uint32_t kTagProjection = 0x94e71000;      // year, chunk
inline constexpr uint32_t kTagTrainingGain = 0x7ea10000;    // year, player id, rating index
inline constexpr uint32_t kTagTrainingChoice = 0x7ea10001;  // year, program id
inline constexpr uint32_t kTagDevelopment = 0xde7e1000;     // year, player id
inline constexpr uint32_t kTagCoachHiring = 0x41e4e00;      // year, program id
inline constexpr uint32_t kTagBooks = 0xc0ac4e00;           // year
inline constexpr uint32_t kTagBooster = 0xb0057e00;         // closing year, program id
inline constexpr uint32_t kTagRetirement = 0x4e714e00;      // year, coach id
inline constexpr uint32_t kTagCoachHireYear = 0x7e4e0e00;   // coach id

// Stream numbers for rng_with_stream (seeded with the value each caller names).
inline constexpr uint64_t kStreamNewWorld = 0x770e1d;
inline constexpr uint64_t kStreamProfiles = 0x70726f66696c6573ULL;  // "profiles"
inline constexpr uint64_t kStreamFacilitiesBoosters = 0xb0d6e700;
inline constexpr uint64_t kStreamGloves = 0x676c6f766573ULL;  // "gloves"

// A generator on the default stream.
Rng rng_from_seed(uint64_t seed);
// A generator on the increment (stream * 2 + 1).
Rng rng_with_stream(uint64_t seed, uint64_t stream);

// The SplitMix64 key chain over the keys in order; also used as a plain fingerprint.
uint64_t stream_hash(std::span<const uint64_t> keys);

// rng_from_seed(stream_hash(seed, tag, keys...)).
Rng derive_stream(uint64_t seed, uint32_t tag, std::initializer_list<uint64_t> keys = {});

// Initial state of a game's generator (tag kTagGame, key game id; default increment).
uint64_t game_seed(uint64_t seed, int64_t game_id);

// One step. Inline: the simulation draws several of these per plate appearance.
inline uint32_t rng_next_u32(Rng& rng) {
  const uint64_t old = rng.state;
  rng.state = old * kRngMultiplier + rng.increment;
  const auto x = static_cast<uint32_t>((old >> 45) ^ (old >> 27));
  return std::rotr(x, static_cast<int>(old >> 59));
}

// One step: a double in [0, 1) with exactly 24 random bits.
inline double rng_uniform(Rng& rng) {
  return static_cast<double>(rng_next_u32(rng) >> 8) * 0x1p-24;
}

// Uniform integer in [low, high], two steps per attempt (rejection on 64-bit pairs).
// high < low throws InternalError "empty range {low}..={high}". The full 32-bit span is
// drawn uniformly too.
uint32_t rng_range_inclusive(Rng& rng, uint32_t low, uint32_t high);
int32_t rng_range_inclusive(Rng& rng, int32_t low, int32_t high);

// Twelve steps: the sum of twelve uniforms minus 6.
double rng_normal(Rng& rng);

// One step: an index drawn in proportion to the weights. An empty list or a total that is
// not greater than zero (NaN included) throws InternalError "no weight to draw from".
size_t rng_weighted_index(Rng& rng, std::span<const double> weights);

// Fisher-Yates from the back; lists of zero or one element draw nothing.
template <class T>
void rng_shuffle(Rng& rng, std::vector<T>& items) {
  for (size_t i = items.size(); i-- > 1;) {
    const auto j =
        static_cast<size_t>(rng_range_inclusive(rng, int32_t{0}, static_cast<int32_t>(i)));
    using std::swap;
    swap(items[i], items[j]);
  }
}

// The seed of a new save from nanoseconds since the Unix epoch (0 before the epoch):
// stream_hash over the low then the high 64 bits. The clock is read by the caller
// (app::platform::new_save_seed).
uint64_t save_seed_from_unix_nanos(unsigned __int128 nanos);

}  // namespace engine
