/*
 * Sets up the running state of a game from two sides and derives the numbers that play reads from
 * it. new_game_state builds both teams through build_game_team, which copies the side, opens the
 * batting and pitching lines and then calls refresh_fielders. That last call turns the lineup into
 * a position index and the catcher's ratings into ready-made factors, so it has to run again
 * whenever the lineup changes.
 */
#include "engine/sim/game_state.hpp"

#include <cmath>

#include "engine/internal_error.hpp"
#include "engine/numeric.hpp"

namespace engine::sim {

// With stamina 50, full readiness gives 1.0 * 95 = 95 pitches, and readiness 0 still leaves 0.4 *
// 95 = 38.
uint32_t starter_pitch_limit(const Pitcher& starter) {
  const double readiness = starter.readiness.percent;
  return round_half_away<uint32_t>((readiness * 0.6 / 100 + 0.4) *
                                   (starter.ratings[kStamina] + 45));
}

void refresh_fielders(GameTeam& team) {
  team.position_slot.fill(kNoSlot);
  // From the last slot up, so the first slot at a position is the one kept.
  for (size_t slot = team.lineup.size(); slot-- > 0;)
    team.position_slot[static_cast<size_t>(team.lineup[slot].position)] =
        static_cast<uint8_t>(slot);

  // Reset first, so that with nobody at C both values stay 0 and all four factors below come out
  // as exactly 1.
  team.catcher_arm = 0;
  team.catcher_glove = 0;
  if (const std::optional<size_t> slot = team.slot_at(Position::C)) {
    const Hitter& catcher = team.lineup[*slot].hitter;
    // A player who is not a catcher by trade frames and blocks like one eight points worse.
    const double glove = catcher.ratings[kCGlove] - (catcher.listed == Position::C ? 0.0 : 8.0);
    // One unit is ten rating points from 50. A listed catcher with glove 70 gets 2.0, and the same
    // glove on anyone else counts as 62 and gets 1.2.
    team.catcher_arm = (catcher.ratings[kArm] - 50) / 10;
    team.catcher_glove = (glove - 50) / 10;
  }
  team.framing_k = std::exp(0.012 * team.catcher_glove);
  team.framing_bb = std::exp(-0.012 * team.catcher_glove);
  team.blocking = std::exp(-0.3 * team.catcher_glove);
  team.deterrence = std::exp(-0.2 * team.catcher_arm);
}

GameTeam build_game_team(const Side& side) {
  if (side.lineup.size() != 9) internal_error("lineup needs nine");
  GameTeam team;
  team.side = side;
  for (size_t slot = 0; slot < 9; ++slot) {
    BattingLine line;
    line.player_id = side.lineup[slot].hitter.id;
    line.position = side.lineup[slot].position;
    team.batting.push_back(line);
    // Line and slot numbers agree only at the start: a player who enters later gets a new batting
    // line but takes over an existing slot.
    team.line_slot.push_back(slot);
    team.slot_line[slot] = slot;
    team.lineup[slot] = side.lineup[slot];
  }
  team.bench_used.assign(side.bench.size(), false);
  team.pen_used.assign(side.bullpen.size(), false);

  PitchingLine starter;
  starter.player_id = side.starter.id;
  starter.started = true;
  starter.pitcher = side.starter;
  starter.limit = starter_pitch_limit(side.starter);
  team.pitching.push_back(starter);

  // Must follow the loop above, since it reads the filled lineup.
  refresh_fielders(team);
  return team;
}

GameState new_game_state(const Side& away, const Side& home, bool run_rule, Rng& rng,
                         bool keep_plays) {
  GameState state;
  state.keep_plays = keep_plays;
  state.teams[kAway] = build_game_team(away);
  state.teams[kHome] = build_game_team(home);
  // Only the address is kept, so the generator must outlive the state.
  state.rng = &rng;
  state.run_rule = run_rule;
  return state;
}

}  // namespace engine::sim
