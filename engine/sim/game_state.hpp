#pragma once
// The records of a running and a finished game. One GameState holds everything that
// happens in a game; nothing of it outlives the call that plays the game. The game's
// generator belongs to the caller and is advanced in place.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/position.hpp"
#include "engine/rng.hpp"
#include "engine/sim/game_result.hpp"
#include "engine/sim/matchup.hpp"
#include "engine/sim/play_log.hpp"
#include "engine/sim/players.hpp"

namespace engine::sim {

struct Runner {
  size_t line = 0;     // his batting line in his team's lines
  size_t charged = 0;  // the fielding team's pitching line charged with him
  double speed = 50.0;
  bool earned = true;  // false when he reached on an error
};

struct PitchingLine {
  std::optional<size_t> from_bullpen;  // none for the starter
  int64_t player_id = 0;
  double def = 0;  // fielding credit given to his fielders while he pitched
  uint32_t outs = 0, bf = 0, pitches = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hbp = 0, hr = 0;
  std::optional<Decision> decision;
  bool started = false;
  Pitcher pitcher;
  uint32_t limit = 0;
  int32_t lead_at_entry = 0;
  bool save_chance = false;
};

// No lineup slot plays the position.
inline constexpr uint8_t kNoSlot = 0xff;

struct GameTeam {
  std::vector<BattingLine> batting;  // nine starters first, then one per player who enters
  std::vector<size_t> line_slot;     // lineup slot of each batting line
  std::array<LineupEntry, 9> lineup{};
  std::array<size_t, 9> slot_line{};  // current batting line of each slot
  // The first lineup slot at each position (kNoSlot for none); kept by refresh_fielders.
  std::array<uint8_t, kPositionCount> position_slot = no_slots();
  std::vector<bool> bench_used;
  std::vector<bool> pen_used;
  std::vector<PitchingLine> pitching;  // the last one is the current pitcher's
  std::vector<uint32_t> innings;       // runs by inning batted
  Side side;
  size_t up = 0;  // batting-order slot of the next batter
  double catcher_arm = 0, catcher_glove = 0;
  // Factors of the catcher's values, set with them: framing of strikeouts and walks
  // (exp(±0.012 * catcher_glove)), blocking of wild pitches (exp(-0.3 * catcher_glove)) and
  // the arm that deters runners (exp(-0.2 * catcher_arm)).
  double framing_k = 1, framing_bb = 1, blocking = 1, deterrence = 1;
  uint32_t pinch_hitters = 0, defensive_subs = 0;
  uint32_t runs = 0, hits = 0, errors = 0;

  PitchingLine& pitcher() { return pitching.back(); }
  const PitchingLine& pitcher() const { return pitching.back(); }
  // The lineup slot of whoever plays `position`, if anyone does (the first such slot).
  std::optional<size_t> slot_at(Position position) const {
    const uint8_t slot = position_slot[static_cast<size_t>(position)];
    if (slot == kNoSlot) return std::nullopt;
    return slot;
  }

 private:
  static constexpr std::array<uint8_t, kPositionCount> no_slots() {
    std::array<uint8_t, kPositionCount> slots{};
    slots.fill(kNoSlot);
    return slots;
  }
};

struct LeadChange {
  uint8_t side = kAway;        // the side that took the lead
  size_t winning_pitcher = 0;  // that side's current pitcher then
  size_t losing_pitcher = 0;   // the other side's pitcher charged with the go-ahead run
};

enum class SubKind : uint8_t { Pitcher, PinchHitter, PinchRunner, Defense, Switch };

struct Substitution {
  size_t at = 0;  // plays recorded before it
  uint32_t inning = 1;
  bool top = true;
  uint8_t team = kAway;
  SubKind kind = SubKind::Pitcher;
  int64_t player_in = 0;
  int64_t player_out = 0;
  std::optional<Position> position;  // none for a pitching change
};

enum class CallKind : uint8_t { Normal, Bunt, Steal, Walk };

// A managed team's decisions, in variant order.
namespace action {
struct Pitcher {
  int64_t id = 0;
};
struct PinchHit {
  int64_t id = 0;
};
struct PinchRun {
  int64_t id = 0;
  uint64_t base = 0;  // 0 first .. 2 third; any other number is refused when applied
};
struct Defense {
  int64_t id = 0;
  int64_t out = 0;
};
struct Switch {
  int64_t a = 0;
  int64_t b = 0;
};
struct Call {
  CallKind call = CallKind::Normal;
};
struct Staff {};
}  // namespace action
using Action = std::variant<action::Pitcher, action::PinchHit, action::PinchRun, action::Defense,
                            action::Switch, action::Call, action::Staff>;

enum class Until : uint8_t { Pause, Half, End };

struct GameState {
  uint32_t inning = 1;
  uint8_t batting = kAway;
  uint8_t outs = 0;
  bool over = false;  // set only by a walk-off run
  std::array<std::optional<Runner>, 3> bases;
  std::array<std::optional<Runner>, 3> bases_before;
  std::array<GameTeam, 2> teams;
  bool keep_plays = true;  // false: plays are counted, not logged
  std::vector<PlayEntry> plays;
  size_t plays_recorded = 0;  // every play, logged or not
  std::vector<Substitution> subs;
  std::vector<size_t> scored;  // batting lines of runners who scored on the current play
  Rng* rng = nullptr;          // the caller's generator
  bool run_rule = false;
  std::optional<LeadChange> lead_change;
  uint32_t play_pitches = 0;
  std::optional<Position> play_zone;
  bool home_run_trot = false;
  MatchupCache matchups;  // batters' terms already computed in this game

  // Managed games only.
  std::optional<uint8_t> user_side;
  std::vector<Action> actions;
  size_t action_pos = 0;
  Until until = Until::Pause;
  std::optional<std::pair<uint32_t, uint8_t>> half_mark;  // (inning, batting side)
  bool stopped = false;
  std::optional<std::string> stop_message;  // none for a pause
  bool at_half_start = false;

  GameTeam& batting_team() { return teams[batting]; }
  const GameTeam& batting_team() const { return teams[batting]; }
  GameTeam& fielding_team() { return teams[1 - batting]; }
  const GameTeam& fielding_team() const { return teams[1 - batting]; }
  uint8_t fielding() const { return static_cast<uint8_t>(1 - batting); }
  // A side's runs minus its opponent's (negative when behind).
  int32_t lead(uint8_t side) const {
    return static_cast<int32_t>(teams[side].runs) - static_cast<int32_t>(teams[1 - side].runs);
  }
};

// A starter's pitch limit: round((readiness * 0.6 / 100 + 0.4) * (stamina + 45)).
uint32_t starter_pitch_limit(const Pitcher& starter);

// After any change of the lineup's positions or players: indexes who plays where, and sets
// catcher_arm, catcher_glove and the framing factors from whoever now plays C (0 and 0 when
// nobody does).
void refresh_fielders(GameTeam& team);

// The running team of a side. A lineup other than nine is an internal failure
// ("lineup needs nine"); callers validate lineups first.
GameTeam build_game_team(const Side& side);

// A game at the first pitch: inning 1, top half, empty bases, no user side. Without
// `keep_plays` the play log stays empty (plays are only counted).
GameState new_game_state(const Side& away, const Side& home, bool run_rule, Rng& rng,
                         bool keep_plays = true);

}  // namespace engine::sim
