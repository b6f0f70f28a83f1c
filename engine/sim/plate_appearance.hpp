#pragma once
// The plate-appearance model: outcome weights from the batter's and pitcher's ratings,
// pitcher fatigue, catcher framing, the outcome draw and the pitches it takes.
#include <cstdint>

#include "engine/rng.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/matchup.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

// Display odds of one plate appearance against an average defence.
struct Odds {
  double reach = 0, k = 0, hr = 0;
};

enum class PaOutcome : uint8_t { Strikeout, Walk, HitByPitch, HomeRun, BallInPlay };

// Plays that throw pitches; a bunt throws 1..4.
enum class PitchedPlay : uint8_t { Strikeout, Walk, HitByPitch, HomeRun, BallInPlay, Bunt };

// Half a point per pitch beyond (limit - 20), at most 25, plus 0.15 per missing readiness
// percent; at most 25 in all.
double fatigue_points(const PitchingLine& line);

Odds expected_outcomes(const Rates& rates);

struct PaDraw {
  PaOutcome outcome = PaOutcome::BallInPlay;
  Rates rates;  // the batter's rates against the current pitcher, before framing
};

// Fatigue, rates and framing for `batter` against the fielding team's current pitcher,
// then one weighted draw. Credits the fielding catcher's framing (frm, fld) and the
// pitcher's def. Draws one output.
PaDraw draw_plate_appearance(GameState& state, const Hitter& batter);

// The pitches of a play (base + a draw over its span): two or more outputs.
uint32_t draw_pitch_count(Rng& rng, PitchedPlay play);

// Draws the pitches of a play and charges them with one batter faced to the fielding
// team's current pitcher; the count becomes the play's pitches.
uint32_t throw_pitches(GameState& state, PitchedPlay play);

}  // namespace engine::sim
