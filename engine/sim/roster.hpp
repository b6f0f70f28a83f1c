#pragma once
// One program's rostered players as the day's games take them, and the workloads of the days
// before. Plain records: the app's loaders fill them, the side builder reads them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/sim/condition.hpp"
#include "engine/sim/players.hpp"
#include "engine/sim/readiness.hpp"

namespace engine::sim {

// Each list in ascending player id; a player listed SP or RP is a pitcher, every other one a
// hitter. As loaded, hitters have condition 100 and pitchers the readiness of a rested arm; a
// player's index is his place in his list.
struct Roster {
  std::vector<Hitter> hitters;
  std::vector<Pitcher> pitchers;
};

// The index of the first player with `id` in `players` (hitters or pitchers); none when absent.
template <class Player>
std::optional<size_t> index_of_player(std::span<const Player> players, int64_t id) {
  for (size_t i = 0; i < players.size(); ++i)
    if (players[i].id == id) return i;
  return std::nullopt;
}

// Per pitcher id: (day, pitches) of each pitching line, oldest first.
using PitchCounts = std::unordered_map<int64_t, std::vector<PitchCount>>;

// Per player id: his batting appearances, oldest first.
using BattingUsage = std::unordered_map<int64_t, std::vector<Appearance>>;

}  // namespace engine::sim
