/*
 * Builds the picture of a game that a user sees when play stops, without changing the game. Both
 * teams' situations are copied whether or not the game is over, while odds, calls and advice are
 * added only at a decision point. Odds combine matchup rates with a pitcher's fatigue, and advice
 * asks the manager and small-ball functions what they would do in the user's place.
 */
#include "engine/sim/decision_aids.hpp"

#include "engine/sim/box_score.hpp"
#include "engine/sim/manager.hpp"
#include "engine/sim/small_ball.hpp"

namespace engine::sim {
namespace {

// A pitcher who has not thrown yet tires only from his readiness.
double fresh_fatigue(const Pitcher& pitcher) {
  // Readiness of 60 percent gives 0.15 * 40 = 6 points, and a fully ready arm gives 0.
  return 0.15 * (100 - static_cast<double>(pitcher.readiness.percent));
}

TeamSnapshot team_snapshot(const GameTeam& team) {
  TeamSnapshot out;
  for (size_t slot = 0; slot < team.lineup.size(); ++slot)
    out.lineup[slot] = LineupSnapshot{team.lineup[slot].hitter.id, team.lineup[slot].position};
  out.up = team.up;
  const PitchingLine& pitcher = team.pitcher();
  out.pitcher =
      PitcherSnapshot{pitcher.player_id, pitcher.pitches, pitcher.limit, fatigue_points(pitcher)};
  for (size_t b = 0; b < team.side.bench.size(); ++b)
    if (!team.bench_used[b]) out.bench.push_back(team.side.bench[b].id);
  for (size_t p = 0; p < team.side.bullpen.size(); ++p)
    if (!team.pen_used[p]) out.bullpen.push_back(team.side.bullpen[p].id);
  out.runs = team.runs;
  out.hits = team.hits;
  out.errors = team.errors;
  out.innings = team.innings;
  out.batting = box_batting_order(team);
  out.pitching = stored_pitching_lines(team);
  return out;
}

// Returns the first suggestion in a fixed order: in the field a new pitcher, then a defensive swap
// at the start of a half; at bat a pinch hitter, then a bunt. The user side must be set, since it
// is dereferenced at once; decision_aids checks that before calling.
std::optional<Action> staff_advice(const GameState& state) {
  const uint8_t user = *state.user_side;
  if (state.batting != user) {
    // The consider functions answer with indices into the bullpen, bench or lineup, while an
    // Action names players by id, hence the lookups here and below.
    if (const std::optional<size_t> q = consider_pitching_change(state, state.at_half_start))
      return action::Pitcher{state.teams[user].side.bullpen[*q].id};
    if (state.at_half_start)
      if (const std::optional<DefensiveReplacement> r =
              consider_defensive_replacements(state, user)) {
        const GameTeam& team = state.teams[user];
        return action::Defense{team.side.bench[r->bench].id, team.lineup[r->slot].hitter.id};
      }
    return std::nullopt;
  }
  const GameTeam& team = state.teams[user];
  if (const std::optional<size_t> b = consider_pinch_hitter(state))
    return action::PinchHit{team.side.bench[*b].id};
  if (automatic_bunt(state, team.lineup[team.up].hitter)) return action::Call{CallKind::Bunt};
  return std::nullopt;
}

}  // namespace

std::vector<CallKind> available_calls(const GameState& state) {
  if (!state.user_side) return {};
  if (*state.user_side != state.batting) return {CallKind::Normal, CallKind::Walk};
  std::vector<CallKind> calls = {CallKind::Normal};
  if (bunt_possible(state)) calls.push_back(CallKind::Bunt);
  if (steal_possible(state)) calls.push_back(CallKind::Steal);
  return calls;
}

PauseSnapshot decision_aids(const GameState& state) {
  PauseSnapshot out;
  const bool at_decision = state.stopped;
  out.over = !at_decision;
  out.inning = state.inning;
  out.top = state.batting == kAway;
  out.outs = state.outs;
  const GameTeam& batting = state.batting_team();
  // A runner carries the index of his batting line, not a player id. That index fits the team's
  // own list in order of entry; the box-ordered copy in the snapshot may hold another player
  // there.
  for (size_t base = 0; base < 3; ++base)
    if (state.bases[base]) out.bases[base] = batting.batting[state.bases[base]->line].player_id;
  out.teams = {team_snapshot(state.teams[kAway]), team_snapshot(state.teams[kHome])};
  out.plays = state.plays;
  out.subs = state.subs;
  // Once the game has ended there is no coming matchup to rate, so odds, calls and advice keep
  // their empty defaults.
  if (!at_decision) return out;

  const PitchingLine& pitcher = state.fielding_team().pitcher();
  // True when the batting team is the home team; the same flag goes into each matchup below, also
  // when the user is fielding.
  const bool home = state.batting == kHome;
  const double fatigue = fatigue_points(pitcher);
  const Hitter& batter = batting.lineup[batting.up].hitter;
  out.odds = expected_outcomes(matchup_rates(batter, pitcher.pitcher, home, fatigue));
  // At bat, each unused bench hitter is rated against the pitcher now on the mound, tired as he
  // is. In the field the roles turn: each unused reliever is rated against the batter now up, with
  // fatigue from readiness alone because he has thrown no pitches yet.
  if (state.user_side && *state.user_side == state.batting) {
    for (size_t b = 0; b < batting.side.bench.size(); ++b)
      if (!batting.bench_used[b]) {
        const Hitter& hitter = batting.side.bench[b];
        out.bench_odds.push_back(OddsEntry{
            hitter.id, expected_outcomes(matchup_rates(hitter, pitcher.pitcher, home, fatigue))});
      }
  }
  if (state.user_side && *state.user_side != state.batting) {
    const GameTeam& fielding = state.fielding_team();
    for (size_t p = 0; p < fielding.side.bullpen.size(); ++p)
      if (!fielding.pen_used[p]) {
        const Pitcher& reliever = fielding.side.bullpen[p];
        out.pen_odds.push_back(OddsEntry{
            reliever.id,
            expected_outcomes(matchup_rates(batter, reliever, home, fresh_fatigue(reliever)))});
      }
  }
  out.calls = available_calls(state);
  if (state.user_side) out.advice = staff_advice(state);
  return out;
}

Odds display_odds(std::span<const Hitter> hitters, const Pitcher& pitcher, bool home) {
  Odds sum;
  for (const Hitter& hitter : hitters) {
    const Odds o = expected_outcomes(matchup_rates(hitter, pitcher, home, fresh_fatigue(pitcher)));
    sum.reach += o.reach;
    sum.k += o.k;
    sum.hr += o.hr;
  }
  // Dividing by 1 for an empty list keeps the zero sums instead of computing zero over zero. Two
  // hitters with reach 0.300 and 0.400 average 0.350.
  const double n = hitters.empty() ? 1.0 : static_cast<double>(hitters.size());
  return Odds{sum.reach / n, sum.k / n, sum.hr / n};
}

}  // namespace engine::sim
