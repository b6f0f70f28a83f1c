#pragma once
// The record of a finished game: each side's linescore, batting and pitching lines, and the
// play log. Apart from the running game's state, so readers of results need nothing else.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/position.hpp"
#include "engine/sim/play_log.hpp"

namespace engine::sim {

inline constexpr uint8_t kAway = 0;  // bats in the top half
inline constexpr uint8_t kHome = 1;  // bats in the bottom half

enum class Entered : uint8_t { PinchHitter, PinchRunner, Defense };

// "pinch_hitter", "pinch_runner", "defense": how box lines store and show the entry.
constexpr std::string_view entered_name(Entered entered) {
  return entered == Entered::PinchHitter   ? "pinch_hitter"
         : entered == Entered::PinchRunner ? "pinch_runner"
                                           : "defense";
}

struct BattingLine {
  int64_t player_id = 0;
  Position position = Position::DesignatedHitter;  // as he took the line
  std::optional<Entered> entered;                  // none for the nine starters
  uint32_t pa = 0, ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, bb = 0, so = 0,
           hbp = 0, sb = 0, cs = 0, sf = 0, sh = 0, fo = 0, po = 0, a = 0, e = 0;
  // Fielding credit in runs (oaa in outs); fld is always range_runs + arm + frm.
  double oaa = 0, range_runs = 0, arm = 0, frm = 0, fld = 0;
};

enum class Decision : uint8_t { W, L, S };

// "W", "L", "S".
constexpr std::string_view decision_name(Decision decision) {
  return decision == Decision::W ? "W" : decision == Decision::L ? "L" : "S";
}

// A pitching line as stored: the ten counters, def and the decision.
struct StoredPitchingLine {
  int64_t player_id = 0;
  double def = 0;
  uint32_t outs = 0, bf = 0, pitches = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hbp = 0, hr = 0;
  std::optional<Decision> decision;
  bool started = false;
};

struct TeamResult {
  std::vector<uint32_t> innings;
  std::vector<BattingLine> batting;          // box-score order
  std::vector<StoredPitchingLine> pitching;  // order of appearance
  uint32_t runs = 0, hits = 0, errors = 0;
};

struct GameResult {
  std::array<TeamResult, 2> teams;  // away, home
  std::vector<PlayEntry> plays;
};

}  // namespace engine::sim
