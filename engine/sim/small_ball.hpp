#pragma once
// The plays of a decision point other than a swing: a wild pitch or a steal before the
// pitch, a sacrifice bunt, an intentional walk. Each logs its play.
#include <cstddef>
#include <optional>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

// The automatic batting team's bunt: no outs, a runner on first, third open, and either
// a late close game and a batter under 55 power, or a close game and a weak batter.
bool automatic_bunt(const GameState& state, const Hitter& batter);

// A user's bunt call holds: fewer than two outs, first or second taken, third open.
bool bunt_possible(const GameState& state);

// A user's steal call holds: a runner on second with third open, or on first with second open.
bool steal_possible(const GameState& state);

// The batter in lineup `slot` bunts (one pitch-count draw, one uniform).
void bunt(GameState& state, size_t slot);

// The batter in lineup `slot` is walked on purpose; draws nothing.
void intentional_walk(GameState& state, size_t slot);

// With a runner on base: a wild pitch, else the steal of an automatic batting team (no
// call) or of a user's steal call. Logs at most one play; the batter stays up.
void wild_pitch_or_steal(GameState& state, std::optional<CallKind> call);

}  // namespace engine::sim
