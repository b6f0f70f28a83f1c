#pragma once
// The play-by-play record of a game and its JSON text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/position.hpp"

namespace engine::sim {

enum class PlayEvent : uint8_t {
  Strikeout,
  Walk,
  HitByPitch,
  Single,
  Double,
  Triple,
  HomeRun,
  GroundOut,
  FieldersChoice,
  DoublePlay,
  FlyOut,
  SacFly,
  LineOut,
  ReachedOnError,
  StolenBase,
  CaughtStealing,
  WildPitch,
  SacBunt,
  IntentionalWalk,
};

// "strikeout", "walk", ... "intentional_walk".
std::string_view play_event_name(PlayEvent event);

// from: 0 batter, 1..3 bases; to: 0 out, 1..3 bases, 4 home.
struct RunnerMove {
  int64_t player = 0;
  uint8_t from = 0;
  uint8_t to = 0;

  bool operator==(const RunnerMove&) const = default;
};

struct PlayEntry {
  uint32_t inning = 1;
  bool top = true;
  int64_t batter = 0;   // the runner for a stolen base or caught stealing
  int64_t pitcher = 0;  // the fielding team's current pitcher
  PlayEvent event = PlayEvent::Strikeout;
  uint8_t outs = 0;   // before the play
  uint32_t runs = 0;  // scored on the play
  uint8_t bases = 0;  // after the play: 1 first, 2 second, 4 third
  uint32_t pitches = 0;
  std::optional<Position> zone;  // the fielder who handled a ball in play
  std::vector<RunnerMove> moves;

  bool operator==(const PlayEntry&) const = default;
};

// Appends the JSON array of the plays to `out` ("[]" when empty); keys in the order
// inning, top, batter, pitcher, event, outs, runs, bases, pitches, zone, moves.
void write_play_log(std::span<const PlayEntry> plays, std::string& out);

}  // namespace engine::sim
