#pragma once
// A program's lineup card: who bats where, the four-man rotation, the closer, the setup man
// and the depth chart; and the check that resolves a card against the program's current
// roster. A saved card that no longer fits its roster is simply not used, so the check
// answers a message and never throws. Pure.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/position.hpp"
#include "engine/sim/lineup.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/roster.hpp"

namespace engine::sim {

// One depth-chart entry by player id: below `rest_below` (0..100 when valid) the starter at
// `position` sits for `backup` when the backup is fresher.
struct Depth {
  Position position = Position::DesignatedHitter;
  std::optional<int64_t> backup;
  uint8_t rest_below = 0;

  bool operator==(const Depth&) const = default;
};

// The card as the player sends it and the save keeps it, by player id.
struct LineupCard {
  std::vector<Slot> order;        // batting order; nine when valid
  std::vector<int64_t> rotation;  // first starter first; four when valid
  std::optional<int64_t> closer;
  std::optional<int64_t> setup;
  std::vector<Depth> depth;  // empty: the staff sets the chart
};

// A card checked against a roster, players replaced by their index in the roster's hitter
// list (lineup, depth backups) or pitcher list (rotation, closer, setup).
struct ResolvedCard {
  std::vector<LineupSpot> lineup;  // nine, in batting order
  std::vector<size_t> rotation;    // four
  std::optional<size_t> closer;
  std::optional<size_t> setup;
  std::vector<DepthRow> depth;

  bool operator==(const ResolvedCard&) const = default;
};

inline constexpr std::string_view kLineupNotOnRoster = "a player in the lineup isn't on the roster";
inline constexpr std::string_view kRotationNeedsFour = "the rotation needs four starters";
inline constexpr std::string_view kStarterNotOnRoster = "a starter isn't on the roster";
inline constexpr std::string_view kStartsOnce = "a pitcher can only start once in the rotation";
inline constexpr std::string_view kCloserNotOnRoster = "the closer isn't on the roster";
inline constexpr std::string_view kCloserStarts = "the closer can't also start";
inline constexpr std::string_view kSetupNotOnRoster = "the setup man isn't on the roster";
inline constexpr std::string_view kSetupStarts = "the setup man can't also start";
inline constexpr std::string_view kSetupCloses = "the setup man can't also close";

// The order's slots as lineup entries by index into `hitters`; none when a slot's player is
// not among them.
std::optional<std::vector<LineupSpot>> lineup_spots(std::span<const Slot> order,
                                                    std::span<const Hitter> hitters);

// The resolved card, or the message of the first failed check: the batting order (its
// players among the roster's hitters, then the lineup rules of validate_lineup), the
// rotation, the closer, the setup man. Depth entries never fail: see resolve_depth_rows;
// a card without depth entries gets the automatic chart for its lineup.
std::variant<ResolvedCard, std::string_view> validate_card(const LineupCard& card,
                                                           const Roster& roster);

inline constexpr std::string_view kSpotNotInLineup =
    "the depth chart has a spot that isn't in the lineup";
inline constexpr std::string_view kOneBackupPerSpot = "a spot can only have one backup";
inline constexpr std::string_view kRestLineRange = "rest lines run from 0 to 100";
inline constexpr std::string_view kBackupNotOnRoster = "a backup isn't on the roster";
inline constexpr std::string_view kBackupStarts = "a backup can't also start";

// The stricter check of depth entries before a card is stored, entry by entry in the card's
// order: its position has a batting slot, no earlier entry has that position, rest_below is at
// most 100, the backup is one of the roster's hitters and bats nowhere in the order. None when
// every entry passes, else the first broken rule's message.
std::optional<std::string_view> check_depth_entries(const LineupCard& card, const Roster& roster);

// One row per lineup position that has an entry, in fill order; the first entry of a
// position counts. A backup who has left the roster or now starts in `lineup` is dropped
// (the row stays, without a backup); rest_below is capped at 100.
std::vector<DepthRow> resolve_depth_rows(std::span<const Depth> depth,
                                         std::span<const Hitter> hitters,
                                         std::span<const LineupSpot> lineup);

}  // namespace engine::sim
