/*
 * Plays out bunts, walks, wild pitches and steals by changing the bases, box lines and fielding
 * credits in GameState directly. Each play takes the outs and runs from before it and hands them
 * to record_play once its own changes are done. A steal is tried only after the wild pitch draw
 * has failed, with one helper for an automatic team and another for a user's call. The random
 * draws share one generator, so adding, dropping or reordering one shifts the draws that follow.
 */
#include "engine/sim/small_ball.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sim/ball_in_play.hpp"
#include "engine/sim/plate_appearance.hpp"
#include "engine/sim/play_ops.hpp"
#include "engine/sim/position_value.hpp"

namespace engine::sim {
namespace {

// Rating 50 gives 0 and every 10 points one unit, so 70 gives 2 and 35 gives -1.5.
double normalised(double rating) { return (rating - 50) / 10; }
bool between(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Every runner up one base (callers make sure third is open).
void move_runners_up(GameState& state) {
  // Works from third back to first so that each runner is copied before his base is overwritten. A
  // runner still on third would vanish without scoring.
  state.bases[2] = state.bases[1];
  state.bases[1] = state.bases[0];
  state.bases[0].reset();
}

void credit_catcher_arm(GameState& state, double arm) {
  credit_fielder(state.fielding_team(), Position::C, 0, 0, arm);
}

// The catcher's throw beats the runner: he is out and his base empties.
void thrown_out_stealing(GameState& state, size_t base, Position covering) {
  GameTeam& fielding = state.fielding_team();
  // The box line is found through the base, so the caught stealing must be charged before the base
  // is reset.
  state.batting_team().batting[state.bases[base]->line].cs += 1;
  credit_assist(fielding, Position::C);
  credit_putout(fielding, covering);
  state.bases[base].reset();
  record_out(state);
}

// The base ahead must be empty, or its runner is overwritten; base can only be 0 or 1.
void steal_safely(GameState& state, size_t base) {
  state.batting_team().batting[state.bases[base]->line].sb += 1;
  state.bases[base + 1] = state.bases[base];
  state.bases[base].reset();
}

int64_t runner_id(const GameState& state, const Runner& runner) {
  return state.batting_team().batting[runner.line].player_id;
}

void automatic_steal(GameState& state, uint8_t outs_before, uint32_t runs_before) {
  if (!state.bases[0] || state.bases[1]) return;
  // Copied because the base is emptied before record_play needs his id.
  const Runner runner = *state.bases[0];
  const double s = normalised(runner.speed);
  const double c = state.fielding_team().catcher_arm;
  const double attempt = 0.078 * std::exp(0.8 * s);
  const double s0 = std::clamp(0.72 + 0.07 * s, 0.35, 0.95);
  // The credit a neutral catcher (arm 0, deterrence 1) would average, taken off so that his
  // credits sum to about zero. At speed 50 the attempt chance is 0.078 and s0 is 0.72, so this is
  // 0.078 * (0.1188 - 0.1582), about -0.003. A steal then costs him 0.165 and an out earns him
  // 0.565.
  const double expected = attempt * (0.165 * s0 - 0.565 * (1 - s0));
  if (!(attempt * state.fielding_team().deterrence > rng_uniform(*state.rng))) {
    credit_catcher_arm(state, expected);
    return;
  }
  PlayEvent event;
  if (std::clamp(0.72 + 0.07 * s - 0.06 * c, 0.35, 0.95) > rng_uniform(*state.rng)) {
    credit_catcher_arm(state, expected - 0.165);
    steal_safely(state, 0);
    event = PlayEvent::StolenBase;
  } else {
    credit_catcher_arm(state, expected + 0.565);
    thrown_out_stealing(state, 0, Position::Shortstop);
    event = PlayEvent::CaughtStealing;
  }
  record_play(state, runner_id(state, runner), event, outs_before, runs_before);
}

void called_steal(GameState& state, uint8_t outs_before, uint32_t runs_before) {
  auto& bases = state.bases;
  // A runner on second with third open goes first; otherwise the runner on first needs second
  // open. If neither can go, nothing is drawn or logged.
  const bool of_third = !bases[2] && bases[1];
  if (!of_third && (!bases[0] || bases[1])) return;
  const size_t from = of_third ? 1 : 0;
  const bool trailer = of_third && bases[0];
  const Runner stealer = *bases[from];
  const double s = normalised(stealer.speed);
  const double c = state.fielding_team().catcher_arm;
  const double base = 0.72 + 0.07 * s - (of_third ? 0.05 : 0.0);
  const double s0 = std::clamp(base, 0.35, 0.95);
  // No attempt factor here, unlike automatic_steal, because a called runner always goes.
  const double expected = 0.165 * s0 - 0.565 * (1 - s0);

  PlayEvent event;
  // Speed 60 stealing third gives 0.72 + 0.07 - 0.05 = 0.74, and a catcher arm of 1 lowers it to
  // 0.68.
  if (std::clamp(base - 0.06 * c, 0.35, 0.95) > rng_uniform(*state.rng)) {
    credit_catcher_arm(state, expected - 0.165);
    steal_safely(state, from);
    // The lead runner has to move first, since he vacates second for the trailer. Both are
    // credited with a stolen base.
    if (trailer) steal_safely(state, 0);
    event = PlayEvent::StolenBase;
  } else {
    credit_catcher_arm(state, expected + 0.565);
    thrown_out_stealing(state, from, of_third ? Position::ThirdBase : Position::Shortstop);
    // The trailing runner of a double steal takes second either way.
    if (trailer) {
      // Moved by hand instead of through steal_safely, so he gets no stolen base when the lead
      // runner is caught.
      bases[1] = bases[0];
      bases[0].reset();
    }
    event = PlayEvent::CaughtStealing;
  }
  record_play(state, runner_id(state, stealer), event, outs_before, runs_before);
}

}  // namespace

bool automatic_bunt(const GameState& state, const Hitter& batter) {
  if (state.outs != 0 || !state.bases[0] || state.bases[2]) return false;
  // Seen from the batting side: -2 is two runs down. Leading by 2, only the weak-batter rule can
  // still apply.
  const int32_t diff = state.lead(state.batting);
  return (state.inning >= 6 && between(diff, -2, 1) && batter.ratings[kPower] < 55) ||
         (between(diff, -2, 2) && batting_score(batter) < 50);
}

bool bunt_possible(const GameState& state) {
  // Third must be open because bunt advances runners with move_runners_up, which does not score
  // anyone.
  return state.outs <= 1 && (state.bases[0] || state.bases[1]) && !state.bases[2];
}

bool steal_possible(const GameState& state) {
  // Has to match the choice in called_steal, which does nothing when this is false.
  return (state.bases[1] && !state.bases[2]) || (!state.bases[1] && state.bases[0]);
}

void bunt(GameState& state, size_t slot) {
  GameTeam& batting = state.batting_team();
  GameTeam& fielding = state.fielding_team();
  const size_t line = batting.slot_line[slot];
  const Hitter& batter = batting.lineup[slot].hitter;
  const uint8_t outs_before = state.outs;
  const uint32_t runs_before = batting.runs;

  throw_pitches(state, PitchedPlay::Bunt);
  BattingLine& b = batting.batting[line];
  b.pa += 1;
  // Contact 60 and speed 70 give 0.68 + 0.04 + 0.04 = 0.76.
  const double success = std::clamp(0.68 + 0.04 * normalised(batter.ratings[kContact]) +
                                        0.02 * normalised(batter.ratings[kSpeed]),
                                    0.45, 0.85);
  const double u = rng_uniform(*state.rng);

  PlayEvent event;
  // One draw is cut into bands. With success at 0.68, below 0.68 is a sacrifice, below 0.74 a
  // single, below 0.94 a fly out, and the rest a force. From a success of 0.74 up, a draw below 1
  // never reaches the force.
  if (u < success) {
    // A sacrifice counts as a plate appearance but not an at-bat, so ab is left alone.
    b.sh += 1;
    credit_assist(fielding, Position::C);
    credit_putout(fielding, Position::FirstBase);
    record_out(state);
    move_runners_up(state);
    event = PlayEvent::SacBunt;
  } else if (u < success + 0.06) {
    b.ab += 1;
    b.h += 1;
    batting.hits += 1;
    fielding.pitcher().h += 1;
    move_runners_up(state);
    state.bases[0] = batter_runner(state, line, batter);
    event = PlayEvent::Single;
  } else if (u < success + 0.26) {
    b.ab += 1;
    credit_putout(fielding, Position::C);
    record_out(state);
    event = PlayEvent::FlyOut;
  } else {
    // The lead runner is forced.
    b.ab += 1;
    credit_assist(fielding, Position::C);
    credit_putout(fielding, Position::Shortstop);
    record_out(state);
    // With first and second taken, the runner from second is out and the one from first replaces
    // him. With only second taken, this copies an empty first and so clears second. With only
    // first taken, the batter simply replaces the forced runner below.
    if (state.bases[1]) state.bases[1] = state.bases[0];
    state.bases[0] = batter_runner(state, line, batter);
    event = PlayEvent::FieldersChoice;
  }
  record_play(state, batter.id, event, outs_before, runs_before);
}

void intentional_walk(GameState& state, size_t slot) {
  GameTeam& batting = state.batting_team();
  const size_t line = batting.slot_line[slot];
  const Hitter& batter = batting.lineup[slot].hitter;
  const uint8_t outs_before = state.outs;
  const uint32_t runs_before = batting.runs;
  PitchingLine& pitcher = state.fielding_team().pitcher();
  // No pitches are thrown and no at-bat is charged.
  pitcher.bf += 1;
  pitcher.bb += 1;
  batting.batting[line].pa += 1;
  batting.batting[line].bb += 1;
  force_runners(state, line, batter);
  record_play(state, batter.id, PlayEvent::IntentionalWalk, outs_before, runs_before);
}

void wild_pitch_or_steal(GameState& state, std::optional<CallKind> call) {
  GameTeam& batting = state.batting_team();
  GameTeam& fielding = state.fielding_team();
  const uint8_t outs_before = state.outs;
  const uint32_t runs_before = batting.runs;
  const PitchingLine& pitcher = fielding.pitcher();
  // Fatigue comes off in rating points before scaling. A net control of 50 gives q = 0.01, and 60
  // gives about 0.0074.
  const double control = normalised(pitcher.pitcher.ratings[kControl] - fatigue_points(pitcher));
  const double q = 0.01 * std::exp(-0.3 * control);

  if (q * fielding.blocking > rng_uniform(*state.rng)) {
    // Costs the catcher about 0.282 at q = 0.01, while each pitch without a wild pitch earns
    // 0.00285, so a blocking factor of 1 averages out to zero.
    credit_fielder(fielding, Position::C, 0, (q - 1) * 0.285, 0);
    const size_t at_plate = batting.slot_line[batting.up];
    // The runner on third must score before move_runners_up overwrites his base.
    if (state.bases[2]) {
      const Runner runner = *state.bases[2];
      state.bases[2].reset();
      score_run(state, runner, false, at_plate);
    }
    move_runners_up(state);
    record_play(state, batting.batting[at_plate].player_id, PlayEvent::WildPitch, outs_before,
                runs_before);
    return;
  }
  credit_fielder(fielding, Position::C, 0, q * 0.285, 0);
  // No call leaves the steal to chance; a call other than Steal keeps the runners where they are.
  if (!call)
    automatic_steal(state, outs_before, runs_before);
  else if (*call == CallKind::Steal)
    called_steal(state, outs_before, runs_before);
}

}  // namespace engine::sim
