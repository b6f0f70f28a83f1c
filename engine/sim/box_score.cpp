/*
 * Copies a team's running batting and pitching lines into the form a box score shows, leaving the
 * team itself untouched. Batting lines are reordered through a sorted list of indices, while
 * pitching lines keep their order and are converted one by one.
 */
#include "engine/sim/box_score.hpp"

#include <algorithm>
#include <numeric>

namespace engine::sim {

std::vector<BattingLine> box_batting_order(const GameTeam& team) {
  std::vector<size_t> order(team.batting.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Keys (slot, index) are unique, so a plain sort is fully determined.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // With line_slot {0, 1, 0} the order becomes 0, 2, 1, so the second line in slot 0 lands right
    // behind the first.
    return std::pair(team.line_slot[a], a) < std::pair(team.line_slot[b], b);
  });
  std::vector<BattingLine> lines;
  lines.reserve(order.size());
  for (size_t i : order) lines.push_back(team.batting[i]);
  return lines;
}

StoredPitchingLine stored_pitching_line(const PitchingLine& line) {
  StoredPitchingLine out;
  out.player_id = line.player_id;
  out.def = line.def;
  out.outs = line.outs;
  out.bf = line.bf;
  out.pitches = line.pitches;
  out.h = line.h;
  out.r = line.r;
  out.er = line.er;
  out.bb = line.bb;
  out.so = line.so;
  out.hbp = line.hbp;
  out.hr = line.hr;
  out.decision = line.decision;
  out.started = line.started;
  return out;
}

std::vector<StoredPitchingLine> stored_pitching_lines(const GameTeam& team) {
  std::vector<StoredPitchingLine> lines;
  lines.reserve(team.pitching.size());
  for (const PitchingLine& line : team.pitching) lines.push_back(stored_pitching_line(line));
  return lines;
}

}  // namespace engine::sim
