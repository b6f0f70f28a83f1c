#pragma once
// A whole game: half-innings until the game is decided, and the finished game's result
// with the pitchers' decisions and box-score orders.
#include "engine/rng.hpp"
#include "engine/sim/game_state.hpp"

namespace engine::sim {

// Plays a game without a user from the first pitch to its end. `rng` is the game's own
// generator (seeded by the caller), advanced in place. Without `keep_plays` the result's
// play log is empty and nothing else changes. Sides with a lineup other than nine are an
// internal failure.
GameResult simulate_game(const Side& away, const Side& home, bool run_rule, Rng& rng,
                         bool keep_plays = true);

// True when the game ends with the half-inning just completed: after a top half when
// home leads from the 9th on, or by ten or more from the 7th under the run rule; after
// a bottom half when the runs differ from the 9th on, or by ten or more from the 7th
// under the run rule.
bool game_ends_after_half(const GameState& state);

// Plays half-innings from the state's current half until the game ends (true) or a
// managed game stops at a decision point (false, state.stopped set).
bool play_game(GameState& state);

// The result of an ended game: decisions (win, loss, save), box-score orders and the
// play log. A state without a lead change is an internal failure.
GameResult finish_game(GameState&& state);

}  // namespace engine::sim
