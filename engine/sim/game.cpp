/*
 * Plays a game half by half until it ends or stops for a user's decision, then marks win, loss and
 * save and moves the state into a result. A simulated game and a replayed live game share the same
 * loop; the replay starts over from the seed with the list of actions. Decisions have to be
 * assigned before results or snapshots are built, because those hold copies of the pitching lines.
 */
#include "engine/sim/game.hpp"

#include <utility>

#include "engine/internal_error.hpp"
#include "engine/sim/box_score.hpp"
#include "engine/sim/half_inning.hpp"

namespace engine::sim {
namespace {

constexpr uint32_t kRunRuleMargin = 10;
constexpr uint32_t kRunRuleInning = 7;
constexpr uint32_t kRegulation = 9;
// A starter needs five full innings to keep a win.
constexpr uint32_t kStarterWinOuts = 15;

bool saves_it(const PitchingLine& p) {
  // Any one of three is enough: entering with a lead of 1 to 3 and getting 3 outs, a save chance
  // and 1 out, or any lead and 9 outs. Entering 5 runs ahead thus needs 9 outs unless save_chance
  // is set.
  return (p.lead_at_entry >= 1 && p.lead_at_entry <= 3 && p.outs >= 3) ||
         (p.save_chance && p.outs >= 1) || (p.lead_at_entry > 0 && p.outs >= 9);
}

// Index 0 is the starter. The win moves only if he is the pitcher of record, has fewer than 15
// outs and was relieved; it then goes to the reliever with the most outs, the earlier one on a
// tie. A starter with 14 outs and relievers with 3, 5 and 5 gives index 2.
size_t winning_pitcher(const GameTeam& winner, size_t of_record) {
  if (of_record != 0 || winner.pitching[0].outs >= kStarterWinOuts || winner.pitching.size() < 2)
    return of_record;
  size_t best = 1;
  for (size_t i = 2; i < winner.pitching.size(); ++i)
    if (winner.pitching[i].outs > winner.pitching[best].outs) best = i;
  return best;
}

TeamResult team_result(const GameTeam& team) {
  TeamResult out;
  out.innings = team.innings;
  out.batting = box_batting_order(team);
  out.pitching = stored_pitching_lines(team);
  out.runs = team.runs;
  out.hits = team.hits;
  out.errors = team.errors;
  return out;
}

// Marks the ended game's win, loss and save on its pitching lines.
void assign_decisions(GameState& state) {
  // The winning and losing pitchers are read from the lead change below, so it must exist before
  // the first dereference.
  if (!state.lead_change) internal_error("a decided game had a lead change");
  const uint8_t winner_side = state.teams[kHome].runs > state.teams[kAway].runs ? kHome : kAway;
  GameTeam& winner = state.teams[winner_side];
  GameTeam& loser = state.teams[1 - winner_side];

  const size_t win = winning_pitcher(winner, state.lead_change->winning_pitcher);
  winner.pitching[win].decision = Decision::W;
  loser.pitching[state.lead_change->losing_pitcher].decision = Decision::L;
  const size_t last = winner.pitching.size() - 1;
  // A line holds a single decision, so a last pitcher who already has the win is skipped;
  // otherwise the save would overwrite it.
  if (last != win && saves_it(winner.pitching[last])) winner.pitching[last].decision = Decision::S;
}

// The result of a game whose decisions are assigned.
GameResult decided_result(GameState&& state) {
  GameResult result;
  result.teams = {team_result(state.teams[kAway]), team_result(state.teams[kHome])};
  result.plays = std::move(state.plays);
  return result;
}

}  // namespace

bool game_ends_after_half(const GameState& state) {
  const uint32_t away = state.teams[kAway].runs;
  const uint32_t home = state.teams[kHome].runs;
  // Runs are unsigned, so the smaller is taken from the larger to keep the margin from wrapping.
  const uint32_t margin = away > home ? away - home : home - away;
  const bool run_rule =
      state.run_rule && state.inning >= kRunRuleInning && margin >= kRunRuleMargin;
  // After a top half the home team still bats unless it already leads.
  if (state.batting == kAway) return home > away && (state.inning >= kRegulation || run_rule);
  // After a bottom half in the ninth or later any lead ends the game and a tie plays on. At 12 to
  // 1 after seven innings it ends only when the run rule is on.
  return (state.inning >= kRegulation && margin > 0) || run_rule;
}

bool play_game(GameState& state) {
  for (;;) {
    play_half_inning(state);
    // Tested first because play has halted at a decision point: neither the end test nor the
    // change of sides may run yet.
    if (state.stopped) return false;
    if (state.over || game_ends_after_half(state)) return true;
    if (state.batting == kAway) {
      state.batting = kHome;
    } else {
      state.inning += 1;
      state.batting = kAway;
    }
  }
}

GameResult simulate_game(const Side& away, const Side& home, bool run_rule, Rng& rng,
                         bool keep_plays) {
  GameState state = new_game_state(away, home, run_rule, rng, keep_plays);
  play_game(state);
  return finish_game(std::move(state));
}

GameResult finish_game(GameState&& state) {
  assign_decisions(state);
  return decided_result(std::move(state));
}

std::variant<ReplayOutcome, std::string> replay_live_game(std::uint64_t seed, std::int64_t game_id,
                                                          std::string_view stage,
                                                          const std::array<Side, 2>& sides,
                                                          std::uint8_t user_side,
                                                          std::vector<Action> actions,
                                                          Until until) {
  if (user_side > kHome) internal_error("a user side is away or home");
  // The stream depends only on the seed and the game id, so the same sides, stage, user side,
  // actions and stopping point lead to the same game again.
  Rng rng = derive_stream(seed, kTagGame, {static_cast<std::uint64_t>(game_id)});
  GameState state = new_game_state(sides[kAway], sides[kHome], stage == "regular", rng);
  state.user_side = user_side;
  state.actions = std::move(actions);
  state.until = until;

  const bool ended = play_game(state);
  // A message set during play replaces the whole outcome, so the caller gets the text and no
  // snapshot.
  if (state.stop_message) return std::move(*state.stop_message);
  // Actions the game never reached would be lost silently if stored.
  if (ended && state.action_pos < state.actions.size()) return std::string(kGameIsOver);
  // Decided before the picture is taken, so the final view shows the result's W, L and S.
  if (ended) assign_decisions(state);
  ReplayOutcome outcome;
  // The snapshot copies from the state, so it has to come before the actions and then the plays
  // are moved out.
  outcome.snapshot = decision_aids(state);
  outcome.actions = std::move(state.actions);
  if (ended) outcome.result = decided_result(std::move(state));
  return outcome;
}

}  // namespace engine::sim
