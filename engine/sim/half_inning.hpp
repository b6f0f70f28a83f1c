#pragma once
// One half-inning, decision point by decision point: the automatic manager's moves, a
// managed team's stored decisions, a wild pitch or steal, a pinch hitter, then a bunt,
// an intentional walk or a plate appearance.
#include "engine/sim/game_state.hpp"

namespace engine::sim {

// Plays the half-inning of state.batting in state.inning from its first pitch (outs and
// bases cleared, a 0 appended to the batting team's innings). Returns at the third out,
// when the game is over, or when a managed game stopped (state.stopped). Never changes
// the inning or the batting side.
void play_half_inning(GameState& state);

}  // namespace engine::sim
