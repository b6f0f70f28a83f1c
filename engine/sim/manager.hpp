#pragma once
// The automatic in-game manager: the fielding team's defensive replacements and pitching
// changes, the choice of a reliever, and the batting team's pinch hitters. The same
// decision functions give the staff's advice to a user (decision_aids). The consider_*
// and choose_* functions only read the game; manager_moves carries its decisions out.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

// What a hitter is worth in the field at `position` (C..RF), out-of-position penalty
// taken off his glove.
double defensive_value(const Hitter& hitter, Position position);

// batting_score less 4 when he hits from the side the pitcher throws from.
double batting_score_against(const Hitter& hitter, const Pitcher& pitcher);

// The fielding team's moves before a plate appearance: at the first one of a half-inning
// its defensive replacements, then a pitching change when one is due.
void manager_moves(GameState& state, bool first);

struct DefensiveReplacement {
  size_t slot = 0;
  size_t bench = 0;
};

// From the 8th inning, leading by 1 to 3, fewer than two made: the bench hitter and slot
// with the largest defensive gain of at least 8 (first found on equal gains).
std::optional<DefensiveReplacement> consider_defensive_replacements(const GameState& state,
                                                                    uint8_t team);

// The bullpen position of the fielding team's reliever when its pitcher should go now.
std::optional<size_t> consider_pitching_change(const GameState& state, bool first);

// The bullpen position the manager of `team` would bring in, none with nobody left.
std::optional<size_t> choose_reliever(const GameState& state, uint8_t team);

// From the 7th inning, tied or behind by 1 to 3, at most two chosen: the unused bench
// hitter able to play the batter's position with the largest batting advantage of at
// least 3 against the current pitcher (the later one on equal advantages).
std::optional<size_t> consider_pinch_hitter(const GameState& state);

}  // namespace engine::sim
