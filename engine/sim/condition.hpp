#pragma once
// A hitter's freshness for a day, from his recent batting appearances. Pure and
// thread-safe; the fatigue of an appearance is drawn from its own stream, so rebuilding a
// history always gives the same values.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/position.hpp"

namespace engine::sim {

struct Appearance {
  int32_t day = 0;
  uint8_t fatigue = 100;             // 50..150
  std::optional<Position> position;  // none when the stored text was no position code
  bool started = true;               // false when he came in as a substitute

  bool operator==(const Appearance&) const = default;
};

// The appearance of player `player_id` in game `game_id`: fatigue 50 + a draw 0..100 from
// the stream (save_seed, kTagFatigue, game_id, player_id).
Appearance appearance_fatigue(int32_t day, std::optional<Position> position, bool started,
                              uint64_t save_seed, int64_t game_id, int64_t player_id);

// Condition 0..100 for `day`; 100 without appearances in the six days before and the day itself.
uint8_t hitter_condition(std::span<const Appearance> appearances, int32_t day);

}  // namespace engine::sim
