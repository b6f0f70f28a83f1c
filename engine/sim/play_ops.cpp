/*
 * Applies outs, runs, fielding credit and extra-base tries to a game, and closes a play into a log
 * entry. Runners are moved and the out, run and credit operations called first; record_play comes
 * last, because the log works out who went where by comparing state.bases_before with state.bases
 * and state.scored. It then clears the per-play fields and keeps the present bases as the next
 * play's starting point.
 */
#include "engine/sim/play_ops.hpp"

#include <algorithm>
#include <cmath>

#include "engine/internal_error.hpp"

namespace engine::sim {
namespace {

// Rows are outs, columns the base state. [1][5] = 1.358 is one out with runners on first and third
// (1 + 4).
constexpr double kRunExpectancy[3][8] = {
    {0.703, 1.149, 1.394, 1.898, 1.588, 2.051, 2.287, 2.914},
    {0.385, 0.697, 0.848, 1.22, 1.086, 1.358, 1.558, 2.018},
    {0.148, 0.308, 0.417, 0.607, 0.463, 0.641, 0.754, 1.063},
};

// Goes from position to lineup slot to batting line through slot_line; null when nobody plays
// there, which callers must test.
BattingLine* line_at(GameTeam& team, Position position) {
  const std::optional<size_t> slot = team.slot_at(position);
  return slot ? &team.batting[team.slot_line[*slot]] : nullptr;
}

// Valid for bases 1..3 only, giving 1, 2 and 4; home and the batter's box have no bit.
uint8_t base_bit(uint8_t base) { return static_cast<uint8_t>(1u << (base - 1)); }

// Events left out, such as a fielder's choice or an error, have the batter's destination looked up
// on the bases instead.
bool batter_always_out(PlayEvent event) {
  switch (event) {
    case PlayEvent::Strikeout:
    case PlayEvent::GroundOut:
    case PlayEvent::DoublePlay:
    case PlayEvent::FlyOut:
    case PlayEvent::SacFly:
    case PlayEvent::LineOut:
    case PlayEvent::SacBunt:
      return true;
    default:
      return false;
  }
}

// Appends the play with its runner moves to the log.
void log_play(GameState& state, int64_t batter_id, size_t batter_line, PlayEvent event,
              uint8_t outs_before, uint32_t runs_before) {
  const GameTeam& batting = state.batting_team();
  auto scored = [&](size_t line) {
    return std::find(state.scored.begin(), state.scored.end(), line) != state.scored.end();
  };
  // Runners are recognised by batting line. One who neither scored nor stands on a base counts as
  // out, so the bases must be final before logging.
  auto where_now = [&](size_t line) -> uint8_t {
    if (scored(line)) return 4;
    for (uint8_t base = 1; base <= 3; ++base)
      if (state.bases[base - 1] && state.bases[base - 1]->line == line) return base;
    return 0;
  };

  PlayEntry entry;
  // Once the game is over, a runner without a destination may just have been cut short by the
  // walk-off, his run not counted, so no out is logged for him.
  auto add_move = [&](size_t line, uint8_t from, uint8_t to) {
    if (to == 0 && state.over) return;
    entry.moves.push_back(RunnerMove{batting.batting[line].player_id, from, to});
  };
  // Lead runner first, and only those who moved. A single that scores the man from second and
  // sends the man on first to third logs 2 to 4, 1 to 3, then the batter's 0 to 1.
  for (uint8_t base = 3; base >= 1; --base)
    if (const std::optional<Runner>& runner = state.bases_before[base - 1]) {
      const uint8_t to = where_now(runner->line);
      if (to != base) add_move(runner->line, base, to);
    }
  // The batter stays at the plate on these events, so he gets no move; for the two steal events
  // batter_id is the runner anyway.
  if (event != PlayEvent::StolenBase && event != PlayEvent::CaughtStealing &&
      event != PlayEvent::WildPitch)
    add_move(batter_line, 0, batter_always_out(event) ? 0 : where_now(batter_line));

  entry.inning = state.inning;
  entry.top = state.batting == kAway;
  entry.batter = batter_id;
  entry.pitcher = state.fielding_team().pitcher().player_id;
  entry.event = event;
  entry.outs = outs_before;
  entry.runs = batting.runs - runs_before;
  entry.bases = base_state(state.bases);
  entry.pitches = state.play_pitches;
  entry.zone = state.play_zone;
  state.plays.push_back(std::move(entry));
}

}  // namespace

double run_expectancy(uint8_t outs, uint8_t base_state) {
  // Three outs has no row, so callers must handle an ended half-inning themselves, as
  // attempt_advance does.
  if (outs > 2 || base_state > 7) internal_error("no run expectancy for that situation");
  return kRunExpectancy[outs][base_state];
}

uint8_t base_state(const std::array<std::optional<Runner>, 3>& bases) {
  uint8_t state = 0;
  for (uint8_t base = 1; base <= 3; ++base)
    if (bases[base - 1]) state |= base_bit(base);
  return state;
}

void credit_putout(GameTeam& team, Position position) {
  if (BattingLine* line = line_at(team, position)) line->po += 1;
}

void credit_assist(GameTeam& team, Position position) {
  if (BattingLine* line = line_at(team, position)) line->a += 1;
}

void charge_error(GameTeam& team, Position position) {
  if (BattingLine* line = line_at(team, position)) line->e += 1;
}

void credit_fielder(GameTeam& team, Position position, double oaa, double range_runs, double arm) {
  BattingLine* line = line_at(team, position);
  if (!line) return;
  line->oaa += oaa;
  line->range_runs += range_runs;
  line->arm += arm;
  // oaa stays out of this sum: 0.4 oaa, 0.3 range runs and -0.1 arm add 0.2 to both fld and the
  // pitcher's def.
  line->fld += range_runs + arm;
  team.pitcher().def += range_runs + arm;
}

void record_out(GameState& state) {
  GameTeam& fielding = state.fielding_team();
  // Checked before anything changes, so a failure leaves the out count untouched.
  if (fielding.pitching.empty()) internal_error("an out needs a pitcher");
  state.outs += 1;
  fielding.pitcher().outs += 1;
  for (size_t slot = 0; slot < fielding.lineup.size(); ++slot)
    if (fielding.lineup[slot].position != Position::DesignatedHitter)
      fielding.batting[fielding.slot_line[slot]].fo += 1;
}

void score_run(GameState& state, const Runner& runner, bool rbi, size_t batter_line) {
  // A run after a walk-off does not count, except the rest of a home run's trot.
  if (state.over && !state.home_run_trot) return;
  GameTeam& batting = state.batting_team();
  GameTeam& fielding = state.fielding_team();
  if (batting.innings.empty()) internal_error("a run needs an inning to score in");

  // Must be read before the run is added: at 3-3 this run takes the lead, while a run at 2-3 only
  // ties.
  const bool goes_ahead = batting.runs == fielding.runs;
  state.scored.push_back(runner.line);
  batting.runs += 1;
  batting.innings.back() += 1;
  batting.batting[runner.line].r += 1;
  if (rbi) batting.batting[batter_line].rbi += 1;

  // The run goes to the pitching line stored with the runner, which need not be the current
  // pitcher's.
  PitchingLine& charged = fielding.pitching[runner.charged];
  charged.r += 1;
  if (runner.earned) charged.er += 1;

  if (goes_ahead)
    state.lead_change = LeadChange{state.batting, batting.pitching.size() - 1, runner.charged};
  // Only the home team can walk off, from the ninth on. Later runs of the same play are then
  // refused at the top, unless home_run_trot is set.
  if (state.batting == kHome && state.inning >= 9 && batting.runs > fielding.runs)
    state.over = true;
}

// One draw decides whether the runner goes, a second whether he is thrown out. The fielder's arm
// credit is the run change expected with an average arm minus the change that happened, so holding
// or catching a runner who was expected to gain earns credit.
Advance attempt_advance(GameState& state, Position fielder, uint8_t bases_without_him, uint8_t from,
                        uint8_t to, double runner_speed, double send_chance, double throw_factor) {
  GameTeam& fielding = state.fielding_team();
  double h = 0;
  // An arm of 50 gives 0 and 70 gives 2; with nobody at the position the arm counts as average.
  if (const std::optional<size_t> slot = fielding.slot_at(fielder))
    h = (fielding.lineup[*slot].hitter.ratings[kArm] - 50) / 10;
  const double l = fielder == Position::LeftField     ? 0.55
                   : fielder == Position::CenterField ? 0.75
                                                      : 1.0;
  // Faster runners are harder to throw out: speed 70 gives -0.3, which multiplies the out chance
  // by about 0.74.
  const double sp = -0.15 * (runner_speed - 50) / 10;
  const bool home = to == 4;

  // These defaults stand when three outs are already recorded, since the table has no row for
  // that.
  double hold = 0, safe = home ? 1.0 : 0.0, out = 0;
  if (state.outs <= 2) {
    const uint8_t o = state.outs;
    // The base bits are added, not or-ed, so bases_without_him must not contain his own. From
    // second to home with one out and nobody else on: hold 0.848, safe 0.385 + 1 = 1.385, out
    // 0.148.
    hold = run_expectancy(o, bases_without_him + base_bit(from));
    safe =
        home ? run_expectancy(o, bases_without_him) + 1 : run_expectancy(o, bases_without_him + 4);
    out = o <= 1 ? run_expectancy(o + 1, bases_without_him) : 0;
  }

  // The baseline uses his speed but not the arm. With those values, throw factor 0.1, speed 50 and
  // send chance 0.5, expected is (0.1 * -0.7 + 0.9 * 0.537) * 0.5, about 0.207: held credits
  // 0.207, safe -0.330, out 0.907.
  const double m0 = std::min(0.5, throw_factor * std::exp(sp));
  const double expected =
      (m0 * (out - hold) + (1 - m0) * (safe - hold)) * std::clamp(send_chance, 0.02, 0.98);

  // A strong arm also deters: 70 in right field takes 0.1 off the send chance. A held runner uses
  // no second draw.
  if (!(std::clamp(send_chance - 0.05 * l * h, 0.02, 0.98) > rng_uniform(*state.rng))) {
    credit_fielder(fielding, fielder, 0, 0, expected);
    return Advance::Held;
  }
  if (!(std::min(0.5, throw_factor * std::exp(0.3 * l * h + sp)) > rng_uniform(*state.rng))) {
    credit_fielder(fielding, fielder, 0, 0, expected - (safe - hold));
    return Advance::Safe;
  }
  credit_fielder(fielding, fielder, 0, 0, expected - (out - hold));
  credit_assist(fielding, fielder);
  credit_putout(fielding, home ? Position::C : Position::ThirdBase);
  record_out(state);
  return Advance::Out;
}

void ground_out_at_first(GameState& state, Position fielder) {
  GameTeam& fielding = state.fielding_team();
  // A first baseman who fields the ball himself gets the putout alone.
  if (fielder != Position::FirstBase) credit_assist(fielding, fielder);
  credit_putout(fielding, Position::FirstBase);
  record_out(state);
}

void record_play(GameState& state, int64_t batter_id, PlayEvent event, uint8_t outs_before,
                 uint32_t runs_before) {
  const GameTeam& batting = state.batting_team();
  // Batter first looked up, so a play for someone not in the game fails whatever its kind.
  const auto it =
      std::find_if(batting.batting.rbegin(), batting.batting.rend(),
                   [&](const BattingLine& line) { return line.player_id == batter_id; });
  if (it == batting.batting.rend()) internal_error("the batter is in the game");
  // Turns the reverse iterator into a forward index: a match on the last of nine lines is 9 from
  // rend, so index 8. Searching from the back picks the player's latest line.
  const size_t batter_line = static_cast<size_t>(std::distance(it, batting.batting.rend()) - 1);

  state.plays_recorded += 1;
  // Must run before the resets below, which wipe the pitches, zone, scorers and starting bases it
  // reads.
  if (state.keep_plays) log_play(state, batter_id, batter_line, event, outs_before, runs_before);
  state.play_pitches = 0;
  state.play_zone.reset();
  state.bases_before = state.bases;
  state.scored.clear();
}

}  // namespace engine::sim
