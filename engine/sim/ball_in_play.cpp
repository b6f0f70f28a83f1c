/*
 * Plays one plate appearance on the game state: the outcome is drawn, the counts are charged, the
 * runners move and the play is recorded. For a ball in play, field_ball first settles who fields
 * it and what becomes of it without touching the bases, and ball_in_play then hands that fate to
 * the matching advance or out function. Runners are handled from the lead runner back, so a base
 * is vacated before the next runner takes it. The draws come from the state's one generator, and
 * many are made only on some branches, so reordering tests changes every later draw.
 */
#include "engine/sim/ball_in_play.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sim/plate_appearance.hpp"
#include "engine/sim/play_ops.hpp"
#include "engine/sim/position_value.hpp"

namespace engine::sim {
namespace {

enum class BattedBall : uint8_t { Ground, Line, Popup, Fly };

// draw is the position's base share of balls in play. glove and speed feed the exponent that
// lowers the hit chance, arm the one that lowers infield hits, and throwing_error is the chance of
// a bad throw with an average arm.
struct FielderConstants {
  double draw, glove, speed, throwing_error, arm;
};
// 1B, 2B, SS, 3B, LF, CF, RF.
constexpr std::array<FielderConstants, 7> kFielders = {{
    {0.09, 0.072, 0, 0, 0},
    {0.15, 0.04, 0.026, 0.012, 0.04},
    {0.16, 0.02, 0.034, 0.03, 0.15},
    {0.12, 0.028, 0, 0.04, 0.21},
    {0.15, 0.045, 0.013, 0, 0},
    {0.18, 0.065, 0.03, 0, 0},
    {0.15, 0.045, 0.013, 0, 0},
}};

// Run values of the outcomes of a ball in play.
constexpr double kSingleRuns = 0.549, kDoubleRuns = 0.883, kTripleRuns = 1.115, kErrorRuns = 0.486;
// These are seen from the batting side, so outs are negative. A fielder is credited with the
// expected value minus the actual one, which makes an out a gain for him.
constexpr double kAirOutRuns = -0.387, kGroundOutRuns = -0.442;

// A rating of 50 is average and becomes 0; 60 becomes 1 and 35 becomes -1.5.
double normalised(double rating) { return (rating - 50) / 10; }

bool is_corner(Position p) { return p == Position::FirstBase || p == Position::ThirdBase; }

// Error covers both a misplayed ball and a bad throw. InfieldHit is kept apart from Single because
// the runners then move only when forced.
enum class Fate : uint8_t { Single, Double, Triple, InfieldHit, Error, Caught, GroundOut };

struct Fielded {
  Position fielder = Position::FirstBase;
  BattedBall type = BattedBall::Ground;
  double glove = 0;  // the fielder's normalised glove
  Fate fate = Fate::GroundOut;
  Position toward = Position::FirstBase;  // where a hit went
  double oaa = 0, range_runs = 0, arm = 0;
};

// The fielder draw, the type draw, the hit draw and what follows from them.
Fielded field_ball(GameState& state, const Rates& r) {
  Rng& rng = *state.rng;
  // The base shares add up to 1, but the ground factor scales the four infielders and the fly
  // factor the three outfielders, so the weights need not.
  std::array<double, 7> weights{};
  for (size_t f = 0; f < kFielders.size(); ++f)
    weights[f] = kFielders[f].draw * (f < 4 ? r.ground_factor : r.fly_factor);
  const size_t f = rng_weighted_index(rng, weights);
  const bool infield = f < 4;
  const FielderConstants& k = kFielders[f];

  Fielded out;
  // The table starts at first base, so its row order must follow the Position values from 1
  // upward.
  out.fielder = static_cast<Position>(f + 1);
  if (infield) {
    static constexpr std::array<double, 3> kShares = {0.77, 0.115, 0.115};
    static constexpr std::array<BattedBall, 3> kTypes = {BattedBall::Ground, BattedBall::Line,
                                                         BattedBall::Popup};
    out.type = kTypes[rng_weighted_index(rng, kShares)];
  } else {
    static constexpr std::array<double, 2> kShares = {0.69, 0.31};
    static constexpr std::array<BattedBall, 2> kTypes = {BattedBall::Fly, BattedBall::Line};
    out.type = kTypes[rng_weighted_index(rng, kShares)];
  }

  // With nobody found at the position the three values stay 0, and the ball is played as by an
  // average fielder.
  double fs = 0, fa = 0, fg = 0;
  const GameTeam& fielding = state.fielding_team();
  if (const std::optional<size_t> slot = fielding.slot_at(out.fielder)) {
    const Hitter& h = fielding.lineup[*slot].hitter;
    fs = normalised(h.ratings[kSpeed]);
    fa = normalised(h.ratings[kArm]);
    fg =
        normalised(h.ratings[*glove_rating(out.fielder)] - position_penalty(out.fielder, h.listed));
  }
  out.glove = fg;

  const bool ground = out.type == BattedBall::Ground;
  // The better the fielder, the larger range and the smaller the hit chance. A center fielder with
  // an effective glove of 70 and speed 60 has 0.065 * 2 + 0.03 * 1 = 0.16; at a hit factor of 1 a
  // fly then falls in with 0.189 * exp(-0.16), about 0.161. Liners count a third of the range and
  // pop-ups none.
  double range = k.glove * fg + k.speed * fs;
  if (out.type == BattedBall::Line) range /= 3;
  if (out.type == BattedBall::Popup) range = 0;
  const double base_rate = ground                          ? 0.243
                           : out.type == BattedBall::Line  ? 0.698
                           : out.type == BattedBall::Popup ? 0.02
                                                           : 0.189;
  const double q = std::min(0.9, base_rate * r.hit_factor * std::exp(-range));
  // An infield hit and a throwing error need a throw to first, so both chances are 0 for balls in
  // the air. A fast batter raises the first, a strong arm lowers both.
  const double ih = ground ? std::min(0.5, 0.08 * std::exp(0.45 * r.speed_factor - k.arm * fa)) : 0;
  const double te = ground ? k.throwing_error * std::exp(-0.35 * fa) : 0;
  const double fe = (ground ? 0.088 : 0.022) * std::exp(-0.35 * fg);

  // What an average fielder would have made of the same ball.
  const double bB = std::min(0.9, base_rate * r.hit_factor);
  // bB, bC, bN and bP are q, ih, fe and te with the fielder's three values at 0. They must change
  // together with those formulas, or average fielders would no longer average out to zero credit.
  const double bC = ground ? std::min(0.5, 0.08 * std::exp(0.45 * r.speed_factor)) : 0;
  const double bN = ground ? 0.088 : 0.022;
  const double bP = ground ? k.throwing_error : 0;
  double hit_value = kSingleRuns;
  if (!infield)
    hit_value = kSingleRuns * std::max(0.0, 1 - r.double_share - r.triple_share) +
                kDoubleRuns * r.double_share + kTripleRuns * r.triple_share;
  else if (ground && is_corner(out.fielder))
    hit_value = kDoubleRuns * r.line_double_share + kSingleRuns * (1 - r.line_double_share);
  const double out_value = ground ? kGroundOutRuns : kAirOutRuns;
  // w0 is the expected value once the ball is fielded cleanly: an infield hit, or else a throw
  // that makes the out or goes astray. In the air it is simply the value of the out.
  const double w0 = (out_value * (1 - bP) + kErrorRuns * bP) * (1 - bC) + kSingleRuns * bC;
  // s0 is the expected value before anything is known, following the same order as the draws
  // below: hit, then fielding error, then the clean play worth w0.
  const double s0 = ((1 - bN) * w0 + kErrorRuns * bN) * (1 - bB) + bB * hit_value;
  // Minus the average fielder's chance of an out, to which an out made adds 1. For a pop-up at a
  // hit factor of 1 the chance is 0.98 * 0.978 = 0.958, so a catch earns about 0.042 and a miss
  // costs 0.958.
  const double x0 = -(1 - bP) * (1 - bB) * (1 - bN) * (1 - bC);

  const bool hit = q > rng_uniform(rng);
  // A liner or pop-up that falls in at a corner needs no second draw: it is a single to
  // the outfielder behind him.
  const bool corner_air_hit = hit && is_corner(out.fielder) && !ground;
  // This one draw serves two purposes: on a hit it picks the direction or the number of bases,
  // otherwise it is tested against the fielding error.
  const double u2 = corner_air_hit ? 0.0 : rng_uniform(rng);

  if (hit) {
    out.oaa = x0;
    out.range_runs = s0 - hit_value;
    switch (out.fielder) {
      case Position::FirstBase:
        out.toward = Position::RightField;
        break;
      case Position::SecondBase:
        out.toward = u2 < 0.5 ? Position::CenterField : Position::RightField;
        break;
      case Position::Shortstop:
        out.toward = u2 < 0.5 ? Position::LeftField : Position::CenterField;
        break;
      case Position::ThirdBase:
        out.toward = Position::LeftField;
        break;
      default:
        out.toward = out.fielder;
    }
    if (!infield) {
      const double single = std::max(0.0, 1 - r.double_share - r.triple_share);
      // The shares are laid end to end on 0..1. With single 0.70 and double 0.25, a u2 of 0.80
      // leaves 0.10, a double, and 0.97 leaves 0.27, a triple.
      out.fate = single > u2                    ? Fate::Single
                 : r.double_share > u2 - single ? Fate::Double
                                                : Fate::Triple;
    } else if (ground && is_corner(out.fielder)) {
      // A grounder past a corner infielder can run down the line for two bases; elsewhere in the
      // infield a hit is a single.
      out.fate = r.line_double_share > u2 ? Fate::Double : Fate::Single;
    } else {
      out.fate = Fate::Single;
    }
  } else if (fe > u2) {
    out.fate = Fate::Error;
    out.oaa = x0;
    out.range_runs = s0 - kErrorRuns;
  } else if (!ground) {
    out.fate = Fate::Caught;
    out.oaa = x0 + 1;
    out.range_runs = s0 - w0;
    // From here on the credit is split at w0: range_runs is s0 - w0 for reaching the ball, arm is
    // w0 minus the actual value for the throw. The two add up to s0 minus the actual value. For a
    // catch the arm part is 0.
    out.arm = w0 - kAirOutRuns;
  } else if (ih > rng_uniform(rng)) {
    out.fate = Fate::InfieldHit;
    out.oaa = x0;
    out.range_runs = s0 - w0;
    out.arm = w0 - kSingleRuns;
  } else if (te > rng_uniform(rng)) {
    out.fate = Fate::Error;
    out.oaa = x0;
    out.range_runs = s0 - w0;
    out.arm = w0 - kErrorRuns;
  } else {
    out.fate = Fate::GroundOut;
    out.oaa = x0 + 1;
    out.range_runs = s0 - w0;
    out.arm = w0 - kGroundOutRuns;
  }
  return out;
}

PlayEvent ball_in_play(GameState& state, const Rates& rates, size_t line, const Hitter& batter,
                       bool two_outs) {
  const Fielded ball = field_ball(state, rates);
  throw_pitches(state, PitchedPlay::BallInPlay);

  GameTeam& batting = state.batting_team();
  GameTeam& fielding = state.fielding_team();
  BattingLine& b = batting.batting[line];
  b.pa += 1;
  // Each ball in play is charged as an at-bat here, errors included; fly_ball_out takes it back
  // for a sacrifice fly.
  b.ab += 1;
  const bool hit = ball.fate == Fate::Single || ball.fate == Fate::Double ||
                   ball.fate == Fate::Triple || ball.fate == Fate::InfieldHit;
  if (hit) {
    fielding.pitcher().h += 1;
    b.h += 1;
    batting.hits += 1;
  }
  if (ball.fate == Fate::Double) b.doubles += 1;
  if (ball.fate == Fate::Triple) b.triples += 1;
  state.play_zone = ball.fielder;
  // This credits the fielding of the ball alone; ground_ball_out adds a separate credit for a
  // double play made or missed.
  credit_fielder(fielding, ball.fielder, ball.oaa, ball.range_runs, ball.arm);

  switch (ball.fate) {
    case Fate::Single:
      advance_on_single(state, ball.toward, line, batter, two_outs);
      return PlayEvent::Single;
    case Fate::InfieldHit:
      force_runners(state, line, batter);
      return PlayEvent::Single;
    case Fate::Double:
      advance_on_double(state, ball.toward, line, batter, two_outs);
      return PlayEvent::Double;
    case Fate::Triple:
      advance_on_triple(state, line, batter);
      return PlayEvent::Triple;
    case Fate::Error:
      reached_on_error(state, ball.fielder, line, batter);
      return PlayEvent::ReachedOnError;
    case Fate::Caught:
      // On a caught liner the runners stay where they are, while other catches go through
      // fly_ball_out, where they may tag up.
      if (ball.type == BattedBall::Line) {
        credit_putout(fielding, ball.fielder);
        record_out(state);
        return PlayEvent::LineOut;
      }
      return fly_ball_out(state, ball.fielder, ball.type == BattedBall::Popup, line);
    case Fate::GroundOut:
      break;
  }
  return ground_ball_out(state, ball.fielder, ball.glove, line, batter);
}

// Scores the runner on `base` (0..2) and empties the base.
void score_from(GameState& state, size_t base, bool rbi, size_t line) {
  // The base must be occupied. The runner is copied first, because emptying the base destroys the
  // stored one.
  const Runner runner = *state.bases[base];
  state.bases[base].reset();
  score_run(state, runner, rbi, line);
}

}  // namespace

Runner batter_runner(const GameState& state, size_t line, const Hitter& batter, bool earned) {
  // The runner keeps the index of the fielding side's last pitching line, so he stays tied to that
  // line if more are added after it. The list must not be empty, or the subtraction wraps around.
  // His speed is stored as the raw rating and is normalised where it is used.
  return Runner{line, state.fielding_team().pitching.size() - 1, batter.ratings[kSpeed], earned};
}

// A runner moves only when every base behind him is taken. With men on first and third, the one on
// third stays and the other goes to second; with the bases loaded, the man on third scores with a
// run batted in.
void force_runners(GameState& state, size_t line, const Hitter& batter) {
  auto& bases = state.bases;
  if (bases[0]) {
    if (bases[1]) {
      if (bases[2]) score_from(state, 2, true, line);
      bases[2] = bases[1];
    }
    bases[1] = bases[0];
  }
  bases[0] = batter_runner(state, line, batter);
}

void advance_on_single(GameState& state, Position toward, size_t line, const Hitter& batter,
                       bool two_outs) {
  auto& bases = state.bases;
  if (bases[2]) score_from(state, 2, true, line);
  // Noted before anyone moves, since the runner on first is about to need second base.
  const bool first_occupied = bases[0].has_value();
  if (bases[1]) {
    const Runner runner = *bases[1];
    bases[1].reset();
    // The chance that the runner is sent home: with speed 60 and two outs it is 0.64 + 0.04 + 0.25
    // = 0.93.
    const double send = 0.64 + 0.04 * normalised(runner.speed) + (two_outs ? 0.25 : 0.0);
    // A bit mask of the bases taken behind the play, 1 for first and 2 for second: the batter will
    // hold first, and a runner from first will hold at least second.
    const uint8_t holding = first_occupied ? 1 + 2 : 1;
    switch (attempt_advance(state, toward, holding, 3, 4, runner.speed, send, 0.04)) {
      case Advance::Safe:
        score_run(state, runner, true, line);
        break;
      case Advance::Held:
        bases[2] = runner;
        break;
      // The runner was already taken off second, so when he is out there is nothing left to place.
      case Advance::Out:
        break;
    }
  }
  if (bases[0]) {
    const Runner runner = *bases[0];
    bases[0].reset();
    // The man from first can try for third only if the runner ahead did not stop there and the
    // inning is still alive; otherwise he stops at second, which was emptied above.
    if (state.outs < 3 && !bases[2]) {
      // The throw to third is longest from right field.
      const double base = toward == Position::LeftField     ? 0.15
                          : toward == Position::CenterField ? 0.32
                                                            : 0.42;
      const double send = base + 0.04 * normalised(runner.speed) + (two_outs ? 0.1 : 0.0);
      switch (attempt_advance(state, toward, 1, 2, 3, runner.speed, send, 0.04)) {
        case Advance::Safe:
          bases[2] = runner;
          break;
        case Advance::Held:
          bases[1] = runner;
          break;
        case Advance::Out:
          break;
      }
    } else {
      bases[1] = runner;
    }
  }
  bases[0] = batter_runner(state, line, batter);
}

void advance_on_double(GameState& state, Position toward, size_t line, const Hitter& batter,
                       bool two_outs) {
  auto& bases = state.bases;
  // Third and second score without a draw, which leaves third free for the runner from first if he
  // is held.
  if (bases[2]) score_from(state, 2, true, line);
  if (bases[1]) score_from(state, 1, true, line);
  if (bases[0]) {
    const Runner runner = *bases[0];
    bases[0].reset();
    const double send = 0.46 + 0.05 * normalised(runner.speed) + (two_outs ? 0.25 : 0.0);
    // The mask 2 is the batter standing on second; the runner tries to go from third, 3, to home,
    // 4.
    switch (attempt_advance(state, toward, 2, 3, 4, runner.speed, send, 0.04)) {
      case Advance::Safe:
        score_run(state, runner, true, line);
        break;
      case Advance::Held:
        bases[2] = runner;
        break;
      case Advance::Out:
        break;
    }
  }
  bases[1] = batter_runner(state, line, batter);
}

void advance_on_triple(GameState& state, size_t line, const Hitter& batter) {
  // Counts 2, 1, 0 and stops without the unsigned index being used after it wraps, so the runs
  // score in base order.
  for (size_t base = 3; base-- > 0;)
    if (state.bases[base]) score_from(state, base, true, line);
  state.bases[2] = batter_runner(state, line, batter);
}

// The flag must be up before the first run scores and down again after the batter's own, or later
// plays would be scored under the home run rule.
void home_run_trot(GameState& state, size_t line, const Hitter& batter) {
  // Every run of a home run counts, even after a walk-off run on the same swing.
  state.home_run_trot = true;
  for (size_t base = 3; base-- > 0;)
    if (state.bases[base]) score_from(state, base, true, line);
  score_run(state, batter_runner(state, line, batter), true, line);
  state.home_run_trot = false;
}

PlayEvent ground_ball_out(GameState& state, Position fielder, double fielder_glove, size_t line,
                          const Hitter& batter) {
  auto& bases = state.bases;
  GameTeam& fielding = state.fielding_team();
  Rng& rng = *state.rng;
  // With two outs the throw goes to first for the third out, so no runner moves and no draw is
  // made.
  if (state.outs == 2) {
    ground_out_at_first(state, fielder);
    return PlayEvent::GroundOut;
  }

  if (bases[0]) {
    // The pivot is the middle infielder who did not field the ball; for a ball to third it is the
    // second baseman.
    const Position pivot = fielder == Position::FirstBase || fielder == Position::SecondBase
                               ? Position::Shortstop
                               : Position::SecondBase;
    const double k_fielder = 0.02 * fielder_glove;
    double k_pivot = 0;
    if (const std::optional<size_t> slot = fielding.slot_at(pivot))
      k_pivot = 0.02 * normalised(fielding.lineup[*slot].hitter.ratings[kArm]);
    // The batter's speed sets the base chance, and glove and arm shift it: speed 60, a glove of +1
    // and a pivot arm of 70 give 0.45 + 0.02 + 0.04 = 0.51. Both steps are kept within 0.15 and
    // 0.7.
    const double p =
        std::clamp(std::clamp(0.5 - 0.05 * normalised(batter.ratings[kSpeed]), 0.15, 0.7) +
                       k_fielder + k_pivot,
                   0.15, 0.7);
    const bool turned = p > rng_uniform(rng);
    // Half of the result's distance from its chance goes to each man. At p = 0.51 a double play
    // gives 0.245 and a miss -0.255, which average out to zero; the k terms then add back each
    // man's own skill, which p already contains.
    const double v = ((turned ? 1.0 : 0.0) - p) * 0.5;
    credit_fielder(fielding, fielder, 0, (v + k_fielder) * 0.628, 0);
    credit_fielder(fielding, pivot, 0, 0, (v + k_pivot) * 0.628);

    if (turned) {
      credit_assist(fielding, fielder);
      credit_putout(fielding, pivot);
      credit_assist(fielding, pivot);
      credit_putout(fielding, Position::FirstBase);
      bases[0].reset();
      record_out(state);
      record_out(state);
      // A third out on the double play ends the inning before any run scores.
      if (state.outs <= 2) {
        // Reached only when the inning had no outs before the play. The run counts without a run
        // batted in, and it scores before the man on second takes third.
        if (bases[2]) score_from(state, 2, false, line);
        if (bases[1]) {
          bases[2] = bases[1];
          bases[1].reset();
        }
      }
      return PlayEvent::DoublePlay;
    }

    credit_assist(fielding, fielder);
    credit_putout(fielding, pivot);
    // Only the runner from first is out, at second; the batter reaches first in his place.
    bases[0].reset();
    record_out(state);
    if (state.outs <= 2) {
      // With first and second taken the runners are forced, so they move up without a draw. A man
      // on third with second empty may hold, and goes home with chance 0.5 + 0.05 per ten points
      // of speed above 50, or 0.6 at speed 70.
      if (bases[1]) {
        if (bases[2]) score_from(state, 2, true, line);
        bases[2] = bases[1];
        bases[1].reset();
      } else if (bases[2] && 0.5 + 0.05 * normalised(bases[2]->speed) > rng_uniform(rng)) {
        score_from(state, 2, true, line);
      }
      bases[0] = batter_runner(state, line, batter);
    }
    return PlayEvent::FieldersChoice;
  }

  ground_out_at_first(state, fielder);
  if (state.outs < 3) {
    if (bases[2] && 0.5 + 0.05 * normalised(bases[2]->speed) > rng_uniform(rng))
      score_from(state, 2, true, line);
    // Third must be empty by now, either from the start or because its runner has just scored. The
    // uniform is drawn only when the move is possible.
    if (bases[1] && !bases[2] && 0.6 > rng_uniform(rng)) {
      bases[2] = bases[1];
      bases[1].reset();
    }
  }
  return PlayEvent::GroundOut;
}

PlayEvent fly_ball_out(GameState& state, Position fielder, bool popup, size_t line) {
  auto& bases = state.bases;
  credit_putout(state.fielding_team(), fielder);
  record_out(state);
  // Nobody tags up on a pop-up or after the third out.
  if (popup || state.outs >= 3) return PlayEvent::FlyOut;

  PlayEvent event = PlayEvent::FlyOut;
  if (bases[2]) {
    const Runner runner = *bases[2];
    const uint8_t holding = (bases[0] ? 1 : 0) + (bases[1] ? 2 : 0);
    const double send = 0.66 + 0.06 * normalised(runner.speed);
    const Advance tag = attempt_advance(state, fielder, holding, 3, 4, runner.speed, send, 0.03);
    // Safe or out, the runner has left third; only a held runner stays.
    if (tag != Advance::Held) bases[2].reset();
    if (tag == Advance::Safe) {
      score_run(state, runner, true, line);
      BattingLine& b = state.batting_team().batting[line];
      // ball_in_play has already charged the at-bat, so it is taken back here while the plate
      // appearance stands. A runner thrown out at home leaves the play an ordinary fly out.
      b.ab -= 1;
      b.sf += 1;
      event = PlayEvent::SacFly;
    }
  }
  // The outs are tested again because the runner from third may just have made the last one. Third
  // must also be free, so a held runner blocks this advance.
  if (bases[1] && state.outs <= 2 && !bases[2]) {
    const Runner runner = *bases[1];
    const Advance tag =
        attempt_advance(state, fielder, bases[0] ? 1 : 0, 2, 3, runner.speed, 0.31, 0.03);
    if (tag != Advance::Held) bases[1].reset();
    if (tag == Advance::Safe) bases[2] = runner;
  }
  return event;
}

// Each runner moves up exactly one base, forced or not. The man on third scores unearned and
// without a run batted in, and the batter is marked unearned in case he scores later.
void reached_on_error(GameState& state, Position fielder, size_t line, const Hitter& batter) {
  auto& bases = state.bases;
  GameTeam& fielding = state.fielding_team();
  charge_error(fielding, fielder);
  fielding.errors += 1;
  if (bases[2]) {
    Runner runner = *bases[2];
    bases[2].reset();
    runner.earned = false;
    score_run(state, runner, false, line);
  }
  // Empty bases are copied along too: a lone runner on second goes to third and leaves second
  // empty.
  bases[2] = bases[1];
  bases[1] = bases[0];
  bases[0] = batter_runner(state, line, batter, false);
}

void play_plate_appearance(GameState& state, size_t slot) {
  GameTeam& batting = state.batting_team();
  const size_t line = batting.slot_line[slot];
  const Hitter& batter = batting.lineup[slot].hitter;
  // Outs and runs are noted before the draw, since record_play needs the values from before the
  // play. two_outs is fixed here too, so an out made on the bases does not change the other
  // runners' chances.
  const uint8_t outs_before = state.outs;
  const uint32_t runs_before = batting.runs;
  const bool two_outs = outs_before == 2;

  const PaDraw draw = draw_plate_appearance(state, batter);
  PitchingLine& pitcher = state.fielding_team().pitcher();
  BattingLine& b = batting.batting[line];
  PlayEvent event = PlayEvent::Strikeout;
  switch (draw.outcome) {
    case PaOutcome::Strikeout:
      throw_pitches(state, PitchedPlay::Strikeout);
      pitcher.so += 1;
      b.pa += 1;
      b.ab += 1;
      b.so += 1;
      // The catcher gets the putout on a strikeout.
      credit_putout(state.fielding_team(), Position::C);
      record_out(state);
      break;
    case PaOutcome::Walk:
      throw_pitches(state, PitchedPlay::Walk);
      pitcher.bb += 1;
      b.pa += 1;
      b.bb += 1;
      // A walk charges a plate appearance but no at-bat, and so does a hit batter; both push only
      // the forced runners.
      force_runners(state, line, batter);
      event = PlayEvent::Walk;
      break;
    case PaOutcome::HitByPitch:
      throw_pitches(state, PitchedPlay::HitByPitch);
      pitcher.hbp += 1;
      b.pa += 1;
      b.hbp += 1;
      force_runners(state, line, batter);
      event = PlayEvent::HitByPitch;
      break;
    case PaOutcome::HomeRun:
      throw_pitches(state, PitchedPlay::HomeRun);
      pitcher.h += 1;
      pitcher.hr += 1;
      b.pa += 1;
      b.ab += 1;
      b.h += 1;
      b.hr += 1;
      batting.hits += 1;
      // A home run does not pass through field_ball, so no fielder gains or loses credit, and its
      // hits are counted here.
      home_run_trot(state, line, batter);
      event = PlayEvent::HomeRun;
      break;
    case PaOutcome::BallInPlay:
      // ball_in_play does its own counting for batter and pitcher, so adding any here would count
      // twice.
      event = ball_in_play(state, draw.rates, line, batter, two_outs);
      break;
  }
  record_play(state, batter.id, event, outs_before, runs_before);
}

}  // namespace engine::sim
