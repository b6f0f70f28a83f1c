/*
 * Carries out personnel changes by appending a new box line for the player coming in, so the line
 * of the one leaving keeps its statistics. For hitters, slot_line gives the current line of a
 * lineup slot and line_slot the slot of a line, and both must be updated together. Indices are
 * used unchecked.
 */
#include "engine/sim/substitutions.hpp"

#include <utility>

#include "engine/numeric.hpp"

namespace engine::sim {
namespace {

SubKind sub_kind(Entered entered) {
  switch (entered) {
    case Entered::PinchHitter:
      return SubKind::PinchHitter;
    case Entered::PinchRunner:
      return SubKind::PinchRunner;
    case Entered::Defense:
      break;
  }
  return SubKind::Defense;
}

void log_substitution(GameState& state, uint8_t team, SubKind kind, int64_t in, int64_t out,
                      std::optional<Position> position) {
  state.subs.push_back(Substitution{state.plays_recorded, state.inning, state.batting == kAway,
                                    team, kind, in, out, position});
}

}  // namespace

uint32_t reliever_pitch_limit(const Pitcher& pitcher) {
  const double readiness = pitcher.readiness.percent;
  // Readiness 50 and stamina 60 give 0.7 * 46 = 32.2, so 32 pitches.
  return round_half_away<uint32_t>((0.6 * readiness / 100 + 0.4) *
                                   (0.6 * pitcher.ratings[kStamina] + 10));
}

void change_pitcher(GameState& state, uint8_t team, size_t position) {
  GameTeam& t = state.teams[team];
  t.pen_used[position] = true;
  const Pitcher& reliever = t.side.bullpen[position];
  // Read before the new line is pushed, because that line becomes the current pitcher.
  const int64_t leaving = t.pitcher().player_id;
  const int32_t lead = state.lead(team);
  int32_t occupied = 0;
  for (const auto& base : state.bases) occupied += base ? 1 : 0;

  PitchingLine line;
  line.from_bullpen = position;
  line.player_id = reliever.id;
  line.pitcher = reliever;
  line.limit = reliever_pitch_limit(reliever);
  line.lead_at_entry = lead;
  // With two runners on, a lead of 1 to 4 is a save chance and 5 is not.
  line.save_chance = lead > 0 && lead <= occupied + 2;
  t.pitching.push_back(std::move(line));
  log_substitution(state, team, SubKind::Pitcher, reliever.id, leaving, std::nullopt);
}

void substitute_player(GameState& state, uint8_t team, size_t slot, size_t bench, Position position,
                       Entered entered) {
  GameTeam& t = state.teams[team];
  t.bench_used[bench] = true;
  const Hitter& incoming = t.side.bench[bench];
  const int64_t leaving = t.lineup[slot].hitter.id;

  BattingLine line;
  line.player_id = incoming.id;
  line.position = position;
  line.entered = entered;
  // The size before the push is the index the new line will get, so this must come before
  // push_back.
  t.slot_line[slot] = t.batting.size();
  t.batting.push_back(line);
  t.line_slot.push_back(slot);
  t.lineup[slot] = LineupEntry{incoming, position};
  // Has to follow the lineup change, since the fielding values are derived from who now plays
  // where.
  refresh_fielders(t);
  log_substitution(state, team, sub_kind(entered), incoming.id, leaving, position);
}

void switch_fielders(GameState& state, uint8_t team, size_t a, size_t b) {
  GameTeam& t = state.teams[team];
  std::swap(t.lineup[a].position, t.lineup[b].position);
  // A box line names where its player finished the game.
  t.batting[t.slot_line[a]].position = t.lineup[a].position;
  t.batting[t.slot_line[b]].position = t.lineup[b].position;
  refresh_fielders(t);
  // Logged after the swap, so the position recorded is the one a has moved to.
  log_substitution(state, team, SubKind::Switch, t.lineup[a].hitter.id, t.lineup[b].hitter.id,
                   t.lineup[a].position);
}

}  // namespace engine::sim
