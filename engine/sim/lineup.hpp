#pragma once
// The staff's lineup decisions before a game: the automatic nine, the lineup rules, the
// depth chart and the resting of tired starters. Pure: they read their arguments and
// return new lists.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/position.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

// A lineup entry by index into the given hitter list.
struct LineupSpot {
  size_t hitter = 0;
  Position position = Position::DesignatedHitter;

  bool operator==(const LineupSpot&) const = default;
};

// A batting-order entry of a stored card, by player id.
struct Slot {
  int64_t player_id = 0;
  Position position = Position::DesignatedHitter;
};

struct DepthRow {
  std::optional<size_t> backup;  // index into the hitter list
  Position position = Position::DesignatedHitter;
  uint8_t rest_below = 60;  // the starter sits when his condition is below this and his backup's

  bool operator==(const DepthRow&) const = default;
};

// Nine entries in batting order. Fewer than nine hitters is an internal failure.
std::vector<LineupSpot> auto_lineup(std::span<const Hitter> hitters);

inline constexpr std::string_view kLineupNeedsNine = "a lineup needs nine hitters";
inline constexpr std::string_view kBatsOnce = "a player can only bat once";
inline constexpr std::string_view kOnePerPosition =
    "every position and DH needs exactly one player";

// None when valid, else the first broken rule's message (one of the three above).
std::optional<std::string_view> validate_lineup(std::span<const Slot> lineup);

// Nine rows in fill order: the best bench hitter able to play each position and the
// condition below which the starter sits for him.
std::vector<DepthRow> build_depth_chart(std::span<const Hitter> hitters,
                                        std::span<const LineupSpot> lineup);

// The lineup with each tired starter replaced by his fresher backup; a hitter already in
// the lineup, or already used as a replacement, is never brought in.
std::vector<LineupSpot> rest_starters(std::span<const Hitter> hitters,
                                      std::span<const LineupSpot> lineup,
                                      std::span<const DepthRow> depth);

}  // namespace engine::sim
