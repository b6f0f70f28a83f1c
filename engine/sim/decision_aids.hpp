#pragma once
// What a user managing a game sees at a stop: the situation, both teams, the calls open
// to him, the staff's advice and the chances of the batter up (and of each possible pinch
// hitter or reliever). Reads the game only.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/sim/game_state.hpp"
#include "engine/sim/plate_appearance.hpp"

namespace engine::sim {

struct LineupSnapshot {
  int64_t id = 0;
  Position position = Position::DesignatedHitter;
};

struct PitcherSnapshot {
  int64_t id = 0;
  uint32_t pitches = 0, limit = 0;
  double fatigue = 0;  // the fatigue the odds use
};

struct TeamSnapshot {
  std::array<LineupSnapshot, 9> lineup{};
  size_t up = 0;
  PitcherSnapshot pitcher;
  std::vector<int64_t> bench;    // not yet used, bench order
  std::vector<int64_t> bullpen;  // not yet used, bullpen order
  uint32_t runs = 0, hits = 0, errors = 0;
  std::vector<uint32_t> innings;
  std::vector<BattingLine> batting;          // box order
  std::vector<StoredPitchingLine> pitching;  // order of appearance
};

struct OddsEntry {
  int64_t id = 0;
  Odds odds;
};

struct PauseSnapshot {
  bool over = true;  // false only when play stopped at a decision point
  uint32_t inning = 1;
  bool top = true;
  uint8_t outs = 0;
  std::array<std::optional<int64_t>, 3> bases;
  std::array<TeamSnapshot, 2> teams;
  std::vector<PlayEntry> plays;
  std::vector<Substitution> subs;
  std::vector<CallKind> calls;
  std::optional<Action> advice;  // Pitcher, PinchHit, Defense or Call bunt
  std::optional<Odds> odds;
  std::vector<OddsEntry> bench_odds;  // the user bats
  std::vector<OddsEntry> pen_odds;    // the user fields
};

// Calls open to the user now: none without a user side; normal and walk in the field;
// normal, then bunt and steal when the bases allow them, at bat.
std::vector<CallKind> available_calls(const GameState& state);

// The picture of the game at a stop (or at its end, when it did not stop).
PauseSnapshot decision_aids(const GameState& state);

// The average odds of the hitters against a rested-as-he-is pitcher; zeros for none.
Odds display_odds(std::span<const Hitter> hitters, const Pitcher& pitcher, bool home);

}  // namespace engine::sim
