#pragma once
// The mechanics of a change of personnel, shared by the automatic manager and the user's
// own moves: a reliever comes in, a bench player takes a lineup slot, two fielders trade
// places. Each logs its Substitution; none of them judges whether the move is wise or
// allowed (callers check indices first).
#include <cstddef>
#include <cstdint>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

// A reliever's pitch limit: round((0.6 R / 100 + 0.4) (0.6 stamina + 10)), never below 0.
uint32_t reliever_pitch_limit(const Pitcher& pitcher);

// Brings bullpen pitcher `position` of `team` in: a new current pitching line with the
// reliever limit, the team's lead now and its save chance (lead 1 .. occupied bases + 2).
void change_pitcher(GameState& state, uint8_t team, size_t position);

// Puts bench hitter `bench` of `team` into lineup `slot` at `position`: a new batting line
// becomes the slot's, the catcher values follow whoever now plays C.
void substitute_player(GameState& state, uint8_t team, size_t slot, size_t bench, Position position,
                       Entered entered);

// Fielders in slots `a` and `b` of `team` exchange positions (logged with a as player in).
void switch_fielders(GameState& state, uint8_t team, size_t a, size_t b);

}  // namespace engine::sim
