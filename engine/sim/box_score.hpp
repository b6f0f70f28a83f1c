#pragma once
// The box-score forms of a team's lines, shared by the finished game and the paused view.
#include <vector>

#include "engine/sim/game_state.hpp"

namespace engine::sim {

// The team's batting lines sorted by (lineup slot, order of entry): each slot's starter,
// then whoever entered in that slot, in order.
std::vector<BattingLine> box_batting_order(const GameTeam& team);

// A pitching line as stored: id, def, the ten counters, decision and started.
StoredPitchingLine stored_pitching_line(const PitchingLine& line);

// All of the team's pitching lines in order of appearance, in stored form.
std::vector<StoredPitchingLine> stored_pitching_lines(const GameTeam& team);

}  // namespace engine::sim
