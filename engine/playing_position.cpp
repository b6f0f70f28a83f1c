/*
 * Compares a player's season usage with his listed position, which alone picks the rule applied,
 * so a hitter never comes out as a pitcher or the reverse.
 */
#include "engine/playing_position.hpp"

#include <cstddef>

namespace engine {
namespace {

std::optional<Position> hitter_position(Position listed, const SeasonUsage& usage) {
  std::uint64_t total = 0;
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < usage.lines_at.size(); ++i) {
    // Pitching lines count here though they can't be chosen: 5 at SS and 6 at SP give no position,
    // as 10 < 11.
    total += usage.lines_at[i];
    // Only a fielding position (C to DH) can be chosen, so the overall reads his own set.
    if (!is_pitcher(kAllPositions[i]) && usage.lines_at[i] > usage.lines_at[chosen]) chosen = i;
  }
  if (total < 10) return std::nullopt;
  const Position position = kAllPositions[chosen];
  // Doubling in 64 bits can't overflow and avoids the truncation of total / 2.
  if (std::uint64_t{usage.lines_at[chosen]} * 2 < total || position == listed) return std::nullopt;
  return position;
}

std::optional<Position> pitcher_role(Position listed, const SeasonUsage& usage) {
  if (usage.appearances < 6) return std::nullopt;
  // With 6 appearances, 3 starts give SP and 2 give RP.
  const Position role = std::uint64_t{usage.starts} * 2 >= usage.appearances
                            ? Position::StartingPitcher
                            : Position::ReliefPitcher;
  if (role == listed) return std::nullopt;
  return role;
}

}  // namespace

std::optional<Position> playing_position(Position listed, const SeasonUsage& usage) {
  return is_pitcher(listed) ? pitcher_role(listed, usage) : hitter_position(listed, usage);
}

}  // namespace engine
