/*
 * Translates a stored lineup card, which names players by id, into indexes into the roster's
 * lists. validate_card refuses a card with the message of the first broken rule, or returns
 * lineup, rotation, closer, setup man and depth rows resolved. The depth part is handled twice
 * with different strictness: check_depth_entries reports a bad entry, while resolve_depth_rows
 * quietly repairs or drops it. validate_card uses only the second, so a caller who wants bad depth
 * entries refused must also call the first.
 */
#include "engine/sim/lineup_card.hpp"

#include <algorithm>

#include "engine/sim/position_value.hpp"

namespace engine::sim {
namespace {

bool contains(std::span<const size_t> indices, size_t index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

// One unknown id fails the whole order, so a returned list has the same length and batting order
// as the card.
std::optional<std::vector<LineupSpot>> lineup_spots(std::span<const Slot> order,
                                                    std::span<const Hitter> hitters) {
  std::vector<LineupSpot> lineup;
  lineup.reserve(order.size());
  for (const Slot& slot : order) {
    const auto hitter = index_of_player(hitters, slot.player_id);
    if (!hitter) return std::nullopt;
    lineup.push_back(LineupSpot{*hitter, slot.position});
  }
  return lineup;
}

std::variant<ResolvedCard, std::string_view> validate_card(const LineupCard& card,
                                                           const Roster& roster) {
  const std::span<const Hitter> hitters = roster.hitters;
  const std::span<const Pitcher> pitchers = roster.pitchers;
  ResolvedCard resolved;

  auto lineup = lineup_spots(card.order, hitters);
  if (!lineup) return kLineupNotOnRoster;
  resolved.lineup = std::move(*lineup);
  // Runs after the roster lookup, so an unknown player is reported ahead of a wrong count or a
  // doubled position.
  if (const auto broken = validate_lineup(card.order)) return *broken;

  if (card.rotation.empty()) return kRotationNeedsFour;
  // Ids are looked up before the count is tested: five starters with one unknown give the roster
  // message, five known ones the message about four.
  for (int64_t id : card.rotation) {
    const auto pitcher = index_of_player(pitchers, id);
    if (!pitcher) return kStarterNotOnRoster;
    resolved.rotation.push_back(*pitcher);
  }
  if (resolved.rotation.size() != 4) return kRotationNeedsFour;
  // Each starter is compared with those before him, so the second mention is the one that fails.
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
    // `setup` holds a value here, so a card without a closer never matches.
    if (resolved.setup == resolved.closer) return kSetupCloses;
  }

  // Stored rows replace the automatic chart as a whole. A card with a single depth row gets no
  // automatic rows for the other positions.
  resolved.depth = card.depth.empty() ? build_depth_chart(hitters, resolved.lineup)
                                      : resolve_depth_rows(card.depth, hitters, resolved.lineup);
  return resolved;
}

std::optional<std::string_view> check_depth_entries(const LineupCard& card, const Roster& roster) {
  const auto bats = [&](auto matches) {
    return std::any_of(card.order.begin(), card.order.end(), matches);
  };
  for (size_t i = 0; i < card.depth.size(); ++i) {
    const Depth& entry = card.depth[i];
    if (!bats([&](const Slot& slot) { return slot.position == entry.position; }))
      return kSpotNotInLineup;
    // Only earlier entries are searched, otherwise each entry would match itself.
    const auto earlier = card.depth.begin() + static_cast<std::ptrdiff_t>(i);
    if (std::any_of(card.depth.begin(), earlier,
                    [&](const Depth& d) { return d.position == entry.position; }))
      return kOneBackupPerSpot;
    if (entry.rest_below > 100) return kRestLineRange;
    // An entry without a backup is valid, but its position and threshold have already been checked
    // above.
    if (!entry.backup) continue;
    if (!index_of_player(std::span<const Hitter>(roster.hitters), *entry.backup))
      return kBackupNotOnRoster;
    if (bats([&](const Slot& slot) { return slot.player_id == *entry.backup; }))
      return kBackupStarts;
  }
  return std::nullopt;
}

std::vector<DepthRow> resolve_depth_rows(std::span<const Depth> depth,
                                         std::span<const Hitter> hitters,
                                         std::span<const LineupSpot> lineup) {
  std::vector<DepthRow> rows;
  for (Position position : kFillOrder) {
    const auto entry = std::find_if(depth.begin(), depth.end(),
                                    [&](const Depth& d) { return d.position == position; });
    // A position without a stored entry gets no row, and rest_starters then leaves its starter in.
    // If a position is stored twice, the first entry counts.
    if (entry == depth.end()) continue;
    DepthRow row;
    row.position = position;
    // A stored 120 becomes 100, the top of the range that check_depth_entries accepts.
    row.rest_below = std::min<uint8_t>(entry->rest_below, 100);
    if (entry->backup) {
      const auto backup = index_of_player(hitters, *entry->backup);
      const bool starts =
          backup && std::any_of(lineup.begin(), lineup.end(),
                                [&](const LineupSpot& spot) { return spot.hitter == *backup; });
      // A backup who has left the roster or is now in the lineup is dropped, but the row and its
      // threshold stay. Without a backup nobody can replace that starter.
      if (backup && !starts) row.backup = backup;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace engine::sim
