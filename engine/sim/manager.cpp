/*
 * Chooses substitutes by fixed thresholds on inning, lead, pitch counts and hitter scores.
 * Relievers are picked from filtered views of the bullpen whose order carries the roles: position
 * 0 is saved for the end of close games, position 1 comes before it, and later ones cover middle
 * and long work. consider_pitching_change settles whether the pitcher goes and then asks
 * choose_reliever who comes, so a due change still yields nothing once the pen is used up.
 * Defensive and pitching moves are carried out by manager_moves, while a pinch hitter is merely
 * proposed to the caller.
 */
#include "engine/sim/manager.hpp"

#include <array>
#include <vector>

#include "engine/sim/position_value.hpp"
#include "engine/sim/staff_order.hpp"
#include "engine/sim/substitutions.hpp"

namespace engine::sim {
namespace {

// Weights of speed, c_glove, if_glove, of_glove and arm by fielding position C..RF.
constexpr std::array<std::array<double, 5>, 8> kDefenseWeights = {{
    {0, 5.55, 0, 0, 4.14},
    {0, 0, 4.63, 0, 0},
    {1.05, 0, 6.39, 0, 1.5},
    {1.43, 0, 5.7, 0, 3.62},
    {0, 0, 4.53, 0, 3.17},
    {0.81, 0, 0, 4.36, 1.13},
    {2.11, 0, 0, 6.92, 1.66},
    {0.76, 0, 0, 4.36, 2.14},
}};

// On the rating scale, because defensive_value is a weighted mean: 58 in the field just qualifies
// to replace 50.
constexpr double kMinDefensiveGain = 8;
// Less than the 4 points lost for hitting from the pitcher's throwing side, so a bench bat of
// equal batting_score qualifies on handedness alone.
constexpr double kMinPinchAdvantage = 3;

bool between(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The empty test has to come first, since the other two read bullpen position 0.
bool closer_ready(const GameTeam& team) {
  return !team.side.bullpen.empty() && !team.pen_used[0] &&
         team.side.bullpen[0].readiness.relief_available;
}

// The lead is the asking team's own, negative when behind: two runs down counts as close, three
// down doesn't, and three up still does.
bool late_and_close(const GameState& state, int32_t lead) {
  return state.inning >= 6 && between(lead, -2, 3);
}

// The bullpen places that pass a test, in bullpen order, walked without building a list:
// choosing a reliever happens at nearly every plate appearance late in a close game.
template <class Test>
struct Places {
  size_t size;
  // The tests built in choose_reliever refer to the GameTeam and run again on each walk, so a view
  // must not outlive its team.
  Test test;

  template <class Visit>
  void each(Visit visit) const {
    for (size_t c = 0; c < size; ++c)
      if (test(c)) visit(c);
  }
  size_t count() const {
    size_t n = 0;
    each([&](size_t) { ++n; });
    return n;
  }
  std::optional<size_t> front() const { return first_from(0); }
  std::optional<size_t> back() const {
    // Tests size - 1 first and 0 last; comparing before the decrement lets the unsigned counter
    // stop at zero, also for an empty bullpen.
    for (size_t c = size; c-- > 0;)
      if (test(c)) return c;
    return std::nullopt;
  }
  // The first place at a bullpen position of at least `from`, if any.
  std::optional<size_t> first_from(size_t from) const {
    for (size_t c = from; c < size; ++c)
      if (test(c)) return c;
    return std::nullopt;
  }
  // The same places from bullpen position `from` on.
  auto from(size_t first) const {
    // Copied into the new test, so the narrowed view doesn't depend on this one staying alive.
    // Positions aren't renumbered: from(3) still yields 3, 4 and so on.
    auto inner = test;
    auto narrowed = [inner, first](size_t c) { return c >= first && inner(c); };
    return Places<decltype(narrowed)>{size, narrowed};
  }
};

template <class Test>
Places<Test> places(const GameTeam& team, Test test) {
  return Places<Test>{team.side.bullpen.size(), test};
}

// The candidate with the highest readiness, then relief value; the later one on a full tie.
template <class Candidates>
size_t freshest(const GameTeam& team, const Candidates& candidates) {
  // Needs at least one candidate, as front() is read unchecked; choose_reliever makes sure of that
  // before calling.
  size_t best = *candidates.front();
  candidates.each([&](size_t c) {
    const Pitcher& p = team.side.bullpen[c];
    const Pitcher& b = team.side.bullpen[best];
    if (p.readiness.percent > b.readiness.percent ||
        (p.readiness.percent == b.readiness.percent && relief_value(p) >= relief_value(b)))
      best = c;
  });
  return best;
}

// Takes the highest reliever_pitch_limit, the later arm on a tie. The pool must not be empty.
template <class Pool>
size_t longest_arm(const GameTeam& team, const Pool& pool) {
  size_t best = *pool.front();
  pool.each([&](size_t c) {
    if (reliever_pitch_limit(team.side.bullpen[c]) >= reliever_pitch_limit(team.side.bullpen[best]))
      best = c;
  });
  return best;
}

// Prefers positions from 3 on and falls back to the whole list. With 0, 2, 4 and 5 ready the
// choice is between 4 and 5; with just 0 and 2 ready it is between those two.
template <class Candidates>
size_t long_man(const GameTeam& team, const Candidates& candidates) {
  const auto pool = candidates.from(3);
  return pool.front() ? longest_arm(team, pool) : longest_arm(team, candidates);
}

template <class Candidates>
size_t middle_man(const GameTeam& team, const Candidates& candidates) {
  const auto pool = candidates.from(2);
  const size_t n = pool.count();
  // Only positions 0 and 1 can be left here, and back() spends 1 before 0.
  if (n == 0) return *candidates.back();
  if (n < 4) return *pool.front();
  // Rest the busiest arms, and keep the last two back.
  size_t best = *pool.front();
  // Counts places within the pool, not bullpen positions. With 2, 3, 5, 6 and 7 ready, n is 5 and
  // only 2, 3 and 5 are compared; the strict test keeps the earlier arm on equal workloads.
  size_t i = 0;
  pool.each([&](size_t c) {
    if (i++ + 2 < n && team.side.bullpen[c].readiness.pitches_7_days <
                           team.side.bullpen[best].readiness.pitches_7_days)
      best = c;
  });
  return best;
}

}  // namespace

// A weighted mean of ratings, with the penalty scaled by the glove's share of the weights. At
// first base the glove is the only weight and the penalty comes off in full; for a catcher a
// penalty of 10 costs about 5.7, as 5.55 of 9.69 is glove.
double defensive_value(const Hitter& hitter, Position position) {
  const auto& w = kDefenseWeights[position_index(position)];
  const auto& r = hitter.ratings;
  const double weighted = w[0] * r[kSpeed] + w[1] * r[kCGlove] + w[2] * r[kIfGlove] +
                          w[3] * r[kOfGlove] + w[4] * r[kArm];
  const double glove_weight = w[1] + w[2] + w[3];
  const double total_weight = w[0] + w[1] + w[2] + w[3] + w[4];
  return (weighted - position_penalty(position, hitter.listed) * glove_weight) / total_weight;
}

double batting_score_against(const Hitter& hitter, const Pitcher& pitcher) {
  return batting_score(hitter) - (same_side(hitter.bats, pitcher.throws) ? 4.0 : 0.0);
}

void manager_moves(GameState& state, bool first) {
  const uint8_t team = state.fielding();
  if (first) {
    while (const std::optional<DefensiveReplacement> move =
               consider_defensive_replacements(state, team)) {
      substitute_player(state, team, move->slot, move->bench,
                        state.teams[team].lineup[move->slot].position, Entered::Defense);
      // This count ends the loop: the search is repeated after each move, against the changed
      // lineup and bench, and returns nothing once two are made.
      state.teams[team].defensive_subs += 1;
    }
  }
  if (const std::optional<size_t> reliever = consider_pitching_change(state, first))
    change_pitcher(state, team, *reliever);
}

std::optional<DefensiveReplacement> consider_defensive_replacements(const GameState& state,
                                                                    uint8_t team) {
  const GameTeam& t = state.teams[team];
  if (state.inning < 8 || !between(state.lead(team), 1, 3) || t.defensive_subs >= 2)
    return std::nullopt;
  std::optional<DefensiveReplacement> best;
  double best_gain = 0;
  for (size_t slot = 0; slot < t.lineup.size(); ++slot) {
    const Position position = t.lineup[slot].position;
    // The weight table has no row for a hitter who doesn't field.
    if (position == Position::DesignatedHitter) continue;
    const double current = defensive_value(t.lineup[slot].hitter, position);
    for (size_t b = 0; b < t.side.bench.size(); ++b) {
      if (t.bench_used[b]) continue;
      const double gain = defensive_value(t.side.bench[b], position) - current;
      if (gain >= kMinDefensiveGain && (!best || gain > best_gain)) {
        best = DefensiveReplacement{slot, b};
        best_gain = gain;
      }
    }
  }
  return best;
}

std::optional<size_t> consider_pitching_change(const GameState& state, bool first) {
  const uint8_t team = state.fielding();
  const GameTeam& t = state.teams[team];
  const PitchingLine& line = t.pitcher();
  // Unsigned, so the tests below add to p instead of subtracting from m, which would wrap for a
  // limit under 20.
  const uint32_t p = line.pitches, m = line.limit, r = line.r, o = line.outs;
  const int32_t lead = state.lead(team);
  const bool close = late_and_close(state, lead);
  // Narrower than close: a tie or a lead of up to 3, never a deficit.
  const bool closer_time = state.inning >= 9 && between(lead, 0, 3) && closer_ready(t);

  bool change;
  if (line.from_bullpen) {
    change = r >= 4 || p >= m;
    if (!change && first) {
      change = (o >= 6 && !close) || closer_time;
      if (!change && close && o >= 3) {
        // Hand the ball to a fresher arm higher up the bullpen order.
        const std::optional<size_t> next = choose_reliever(state, team);
        // Choose_reliever may fall back on an arm that isn't ready, hence the check. A reliever at
        // position 3 with three outs gives way to a ready 1, but not to 4.
        change =
            next && t.side.bullpen[*next].readiness.relief_available && *next < *line.from_bullpen;
      }
    }
  } else if (r >= 7 || ((r == 5 || r == 6) && 2 * p >= m)) {
    // With r at 5 or 6 and a limit of 100, the starter goes from 50 pitches on; from 7 his pitch
    // count no longer matters.
    change = true;
  } else if (!first) {
    change = p >= m;
  } else if (closer_time) {
    // With a limit of 100 and r below 2, a starter at 79 pitches keeps the ball in a closing
    // situation, and at 80 he hands it over.
    const bool cruising = p + 20 < m && r < 2;
    change = !cruising;
  } else {
    // Ten pitches of margin at the start of a half-inning: with a limit of 100 he isn't sent out
    // again at 90, though within an inning he may go on to 100.
    change = p + 10 >= m;
  }
  if (!change) return std::nullopt;
  return choose_reliever(state, team);
}

std::optional<size_t> choose_reliever(const GameState& state, uint8_t team) {
  const GameTeam& t = state.teams[team];
  const auto unused = places(t, [&t](size_t c) { return !t.pen_used[c]; });
  if (!unused.front()) return std::nullopt;

  const auto ready = places(
      t, [&t](size_t c) { return !t.pen_used[c] && t.side.bullpen[c].readiness.relief_available; });
  // Nobody is ready but someone is unused, so a tired arm is sent rather than none.
  if (!ready.front()) return freshest(t, unused);

  const int32_t lead = state.lead(team);
  if (state.inning <= 5) return long_man(t, ready);
  if (between(lead, -2, 3)) {
    if (state.inning >= 9) return ready.front();
    // Keep the closer (and in the 6th the setup man) for later.
    if (state.inning == 6)
      if (const std::optional<size_t> c = ready.first_from(2)) return c;
    // In the 7th and 8th position 0 is used only when no other arm is ready.
    if (const std::optional<size_t> c = ready.first_from(1)) return c;
    return ready.front();
  }
  if (lead >= 6 || lead <= -6) return ready.back();
  // Left over are leads of 4 or 5 and deficits of 3 to 5.
  return middle_man(t, ready);
}

// Scores both hitters against the pitcher now in the game, so handedness counts for each. The
// result is a bench position; nobody is marked as used here.
std::optional<size_t> consider_pinch_hitter(const GameState& state) {
  const uint8_t team = state.batting;
  const GameTeam& t = state.teams[team];
  if (state.inning < 7 || !between(state.lead(team), -3, 0) || t.pinch_hitters > 2)
    return std::nullopt;
  const Pitcher& pitcher = state.fielding_team().pitcher().pitcher;
  const LineupEntry& up = t.lineup[t.up];
  const double current = batting_score_against(up.hitter, pitcher);
  std::optional<size_t> best;
  double best_advantage = 0;
  for (size_t b = 0; b < t.side.bench.size(); ++b) {
    const Hitter& candidate = t.side.bench[b];
    if (t.bench_used[b] || !can_play(candidate, up.position)) continue;
    const double advantage = batting_score_against(candidate, pitcher) - current;
    if (advantage >= kMinPinchAdvantage && (!best || advantage >= best_advantage)) {
      best = b;
      best_advantage = advantage;
    }
  }
  return best;
}

}  // namespace engine::sim
