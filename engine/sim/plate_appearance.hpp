#pragma once
// The plate-appearance model: outcome weights from the batter's and pitcher's ratings,
// pitcher fatigue, catcher framing, the outcome draw and the pitches it takes.
#include <cstdint>

#include "engine/rng.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

struct Rates {
  double k = 0, bb = 0, hbp = 0, hr = 0;     // outcome weights before framing
  double hit_factor = 1;                     // scales the chance a ball in play falls in
  double speed_factor = 0;                   // the batter's (speed - 50) / 10
  double line_double_share = 0;              // ground ball past 1B or 3B that becomes a double
  double double_share = 0;                   // doubles among outfield hits
  double triple_share = 0;                   // triples among outfield hits
  double ground_factor = 1, fly_factor = 1;  // weights of infield and outfield balls
};

// Display odds of one plate appearance against an average defence.
struct Odds {
  double reach = 0, k = 0, hr = 0;
};

enum class PaOutcome : uint8_t { Strikeout, Walk, HitByPitch, HomeRun, BallInPlay };

// Plays that throw pitches; a bunt throws 1..4.
enum class PitchedPlay : uint8_t { Strikeout, Walk, HitByPitch, HomeRun, BallInPlay, Bunt };

// `fatigue` lowers the pitcher's fastball, offspeed and control by that many points.
Rates matchup_rates(const Hitter& batter, const Pitcher& pitcher, bool batting_home,
                    double fatigue);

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
