#pragma once
// A plate appearance swung away, from the outcome draw to the logged play: who fields a
// ball in play, whether it falls in, is caught or misplayed, the fielder's credit against
// an average fielder, and how the runners move after every outcome. The runner steps are
// exposed on their own so their cases can be checked without steering the outcome draw.
#include <cstddef>
#include <cstdint>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

// Plays the plate appearance of the batter in lineup `slot` of the batting team: the
// outcome draw, a ball in play, the counters, the runners and the logged play.
void play_plate_appearance(GameState& state, size_t slot);

// A new runner: the batter on `line`, charged to the fielding team's current pitcher.
Runner batter_runner(const GameState& state, size_t line, const Hitter& batter, bool earned = true);

// Runners forced up one base, a run forced home with an RBI; the batter takes first.
void force_runners(GameState& state, size_t line, const Hitter& batter);

// Runners after a single or double that went toward outfielder `toward`; `two_outs`: two
// outs before the play. Draws for each runner's try.
void advance_on_single(GameState& state, Position toward, size_t line, const Hitter& batter,
                       bool two_outs);
void advance_on_double(GameState& state, Position toward, size_t line, const Hitter& batter,
                       bool two_outs);
void advance_on_triple(GameState& state, size_t line, const Hitter& batter);
void home_run_trot(GameState& state, size_t line, const Hitter& batter);

// A ground ball that is not a hit or an error: the out at first, a double play or a
// fielder's choice. `fielder_glove`: the fielder's normalised glove ((glove - penalty - 50) / 10).
PlayEvent ground_ball_out(GameState& state, Position fielder, double fielder_glove, size_t line,
                          const Hitter& batter);

// A caught fly ball (tag-ups may follow); `popup` moves nobody.
PlayEvent fly_ball_out(GameState& state, Position fielder, bool popup, size_t line);

// The fielder's error: every runner moves up one base, a run from third unearned and
// without an RBI; the batter reaches, his own run unearned too.
void reached_on_error(GameState& state, Position fielder, size_t line, const Hitter& batter);

}  // namespace engine::sim
