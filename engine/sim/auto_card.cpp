/*
 * Fills a lineup card from the automatic lineup, the pitcher rankings and the depth chart, which
 * work in indices, and turns those into player ids. The lineup is worked out first because both
 * the batting slots and the depth chart are built from it. The indices hold only for the same
 * hitters and pitchers spans they were made from.
 */
#include "engine/sim/auto_card.hpp"

#include <algorithm>

#include "engine/sim/staff_order.hpp"

namespace engine::sim {

LineupCard auto_card(std::span<const Hitter> hitters, std::span<const Pitcher> pitchers) {
  const std::vector<LineupSpot> lineup = auto_lineup(hitters);
  LineupCard card;
  card.order = slots_by_id(lineup, hitters);

  const std::vector<size_t> starters = rank_for_position(pitchers, Position::StartingPitcher);
  const size_t rotation_size = std::min<size_t>(starters.size(), 4);
  for (size_t i = 0; i < rotation_size; ++i) card.rotation.push_back(pitchers[starters[i]].id);

  std::vector<int64_t> bullpen;
  for (size_t index : rank_for_position(pitchers, Position::ReliefPitcher)) {
    const int64_t id = pitchers[index].id;
    // A pitcher can rank in both lists, so those already in the rotation are left out by id.
    if (std::find(card.rotation.begin(), card.rotation.end(), id) == card.rotation.end())
      bullpen.push_back(id);
  }
  if (!bullpen.empty()) card.closer = bullpen[0];
  if (bullpen.size() > 1) card.setup = bullpen[1];

  card.depth = depth_by_id(build_depth_chart(hitters, lineup), hitters);
  return card;
}

std::vector<Slot> slots_by_id(std::span<const LineupSpot> lineup, std::span<const Hitter> hitters) {
  std::vector<Slot> slots;
  slots.reserve(lineup.size());
  for (const LineupSpot& spot : lineup) slots.push_back({hitters[spot.hitter].id, spot.position});
  return slots;
}

std::vector<Depth> depth_by_id(std::span<const DepthRow> rows, std::span<const Hitter> hitters) {
  std::vector<Depth> depth;
  depth.reserve(rows.size());
  for (const DepthRow& row : rows) {
    Depth entry{row.position, std::nullopt, row.rest_below};
    // The index is read only when there is a backup; otherwise the entry keeps its empty one.
    if (row.backup) entry.backup = hitters[*row.backup].id;
    depth.push_back(entry);
  }
  return depth;
}

}  // namespace engine::sim
