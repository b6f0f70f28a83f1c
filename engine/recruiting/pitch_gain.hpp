#pragma once
// What a computer program's pitch gains. Computer programs never play cards: each pitch gains a
// draw around the mean result of auto-played pitches by a coach of the same recruiting rating.
#include <array>
#include <cstdint>

#include "engine/rng.hpp"

namespace engine::recruiting {

// Entry r: the mean result of 200 auto-played pitches by a coach of recruiting rating r
// (0 to 100) at prestige multiplier 100, all 20,200 pitches drawn in rating order from the
// seed's one stream (tag kTagPitchGainTable), so it is the same on every call for a save.
using ExpectedGainTable = std::array<double, 101>;
ExpectedGainTable expected_gain_table(uint64_t seed);

// The rating whose entry the AI takes as the expected weekly gain of a pitch.
inline constexpr size_t kExpectedGainRating = 50;

// A triangular draw over 0.4x to 1.6x around x, rounded half away from zero and at least 0.
// Two uniforms, always.
int32_t ai_pitch_gain(Rng& rng, double expected_gain);

}  // namespace engine::recruiting
