#include "engine/sim/lineup_card.hpp"

#include <algorithm>

#include "engine/sim/position_value.hpp"

namespace engine::sim {
namespace {

bool contains(std::span<const size_t> indices, size_t index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

std::variant<ResolvedCard, std::string_view> validate_card(const LineupCard& card,
                                                           const Roster& roster) {
  const std::span<const Hitter> hitters = roster.hitters;
  const std::span<const Pitcher> pitchers = roster.pitchers;
  ResolvedCard resolved;

  for (const Slot& slot : card.order) {
    const auto hitter = index_of_player(hitters, slot.player_id);
    if (!hitter) return kLineupNotOnRoster;
    resolved.lineup.push_back(LineupSpot{*hitter, slot.position});
  }
  if (const auto broken = validate_lineup(card.order)) return *broken;

  if (card.rotation.empty()) return kRotationNeedsFour;
  for (int64_t id : card.rotation) {
    const auto pitcher = index_of_player(pitchers, id);
    if (!pitcher) return kStarterNotOnRoster;
    resolved.rotation.push_back(*pitcher);
  }
  if (resolved.rotation.size() != 4) return kRotationNeedsFour;
  for (size_t i = 0; i < resolved.rotation.size(); ++i)
    if (contains(std::span(resolved.rotation).first(i), resolved.rotation[i])) return kStartsOnce;

  if (card.closer) {
    resolved.closer = index_of_player(pitchers, *card.closer);
    if (!resolved.closer) return kCloserNotOnRoster;
    if (contains(resolved.rotation, *resolved.closer)) return kCloserStarts;
  }
  if (card.setup) {
    resolved.setup = index_of_player(pitchers, *card.setup);
    if (!resolved.setup) return kSetupNotOnRoster;
    if (contains(resolved.rotation, *resolved.setup)) return kSetupStarts;
    if (resolved.setup == resolved.closer) return kSetupCloses;
  }

  resolved.depth = card.depth.empty() ? build_depth_chart(hitters, resolved.lineup)
                                      : resolve_depth_rows(card.depth, hitters, resolved.lineup);
  return resolved;
}

std::vector<DepthRow> resolve_depth_rows(std::span<const Depth> depth,
                                         std::span<const Hitter> hitters,
                                         std::span<const LineupSpot> lineup) {
  std::vector<DepthRow> rows;
  for (Position position : kFillOrder) {
    const auto entry = std::find_if(depth.begin(), depth.end(),
                                    [&](const Depth& d) { return d.position == position; });
    if (entry == depth.end()) continue;
    DepthRow row;
    row.position = position;
    row.rest_below = std::min<uint8_t>(entry->rest_below, 100);
    if (entry->backup) {
      const auto backup = index_of_player(hitters, *entry->backup);
      const bool starts =
          backup && std::any_of(lineup.begin(), lineup.end(),
                                [&](const LineupSpot& spot) { return spot.hitter == *backup; });
      if (backup && !starts) row.backup = backup;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace engine::sim
