/*
 * Plays out pitches for each recruiting rating to get a mean result, and turns such a mean into a
 * random gain without touching any cards.
 */
#include "engine/recruiting/pitch_gain.hpp"

#include <algorithm>

#include "engine/numeric.hpp"
#include "engine/recruiting/pitch.hpp"

namespace engine::recruiting {

namespace {
constexpr int kPitchesPerRating = 200;
}

ExpectedGainTable expected_gain_table(uint64_t seed) {
  Rng rng = derive_stream(seed, kTagPitchGainTable);
  PitchParams params;  // the fixed defaults at multiplier 100
  params.prestige_multiplier = 100;
  ExpectedGainTable table{};
  // One generator runs through all ratings, so a change to the pitch count or to the draws of a
  // pitch shifts the later entries too.
  for (size_t rating = 0; rating < table.size(); ++rating) {
    int64_t sum = 0;
    for (int i = 0; i < kPitchesPerRating; ++i) {
      Pitch pitch = deal_pitch(static_cast<uint8_t>(rating), params, rng);
      sum += auto_play_pitch(pitch, rng);
    }
    table[rating] = static_cast<double>(sum) / kPitchesPerRating;
  }
  return table;
}

int32_t ai_pitch_gain(Rng& rng, double expected_gain) {
  const double u1 = rng_uniform(rng);
  const double u2 = rng_uniform(rng);
  const double x = expected_gain;
  // For x = 20 the ends are 8 and 32, and uniforms summing to 1 give 8 + 24 * 0.5 = 20.
  const double gain = x * 0.4 + (u1 + u2) * (x * 1.6 - x * 0.4) * 0.5;
  return std::max(round_i32(gain), 0);
}

}  // namespace engine::recruiting
