/*
 * Checks the automatic manager's decisions: when to pull a pitcher, whom to bring in, and when to
 * use a glove man or a pinch hitter. The tests build a state with the home team in the field, then
 * edit ratings, counters, bench or bullpen in place before asking for a decision. The consider_
 * and choose_ functions are judged by the answer they return, while change_pitcher and
 * manager_moves are judged by what they leave in the state. Many tables put cases on both sides of
 * a threshold, so a shifted limit in the engine fails under a named case.
 */
#include "engine/sim/manager.hpp"

#include <gtest/gtest.h>

#include "engine/sim/substitutions.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_hitter;
using testing::average_pitcher;
using testing::game_in_half;

// Home fields in the top half; its lead is set through the two run totals.
GameState home_fielding(Rng& rng, uint32_t inning, int32_t home_lead) {
  GameState state = game_in_half(rng, inning, kAway);
  // The totals are unsigned, so at most one of them is set and the other stays at 0: a lead of -4
  // becomes 0 to 4, a tie 0 to 0. Negating before the cast keeps a deficit from wrapping to a huge
  // number.
  state.teams[kHome].runs = home_lead > 0 ? static_cast<uint32_t>(home_lead) : 0;
  state.teams[kAway].runs = home_lead < 0 ? static_cast<uint32_t>(-home_lead) : 0;
  return state;
}

class Manager : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts from the same seed whatever
  // ran before it. The cases of one table go on drawing from the same generator.
  Rng rng = rng_from_seed(3);
};

TEST_F(Manager, StarterLeavesByTheRules) {
  struct Case {
    const char* name;
    uint32_t inning;
    int32_t lead;
    // Passed straight to consider_pitching_change: true stands for the break before a half inning,
    // false for a moment inside it.
    bool first;
    uint32_t pitches, limit, runs;
    bool changes;
  };
  // The pairs pin the exact edges. With a limit of 100, five runs leave him in at 49 pitches and
  // take him out at 50; 90 pitches are enough at the break, yet 95 are not in mid-inning, where it
  // takes the full 100. In the ninth with a lead of 2, the second run allowed makes the
  // difference; with a lead of 4 the same line stays in.
  const Case cases[] = {
      {"seven runs, even in mid-inning", 3, -4, false, 40, 100, 7, true},
      {"five runs mid-inning below half his limit", 4, -2, false, 49, 100, 5, false},
      {"five runs at half his limit", 4, -2, false, 50, 100, 5, true},
      {"within ten of his limit at the break", 5, 0, true, 90, 100, 1, true},
      {"within ten of his limit in mid-inning", 5, 0, false, 95, 100, 1, false},
      {"at his limit in mid-inning", 5, 0, false, 100, 100, 1, true},
      {"ninth, lead 2, closer ready, cruising", 9, 2, true, 60, 100, 1, false},
      {"ninth, lead 2, closer ready, two runs allowed", 9, 2, true, 60, 100, 2, true},
      {"ninth, lead 4: only the limit rule", 9, 4, true, 60, 100, 2, false},
  };
  for (const Case& c : cases) {
    GameState state = home_fielding(rng, c.inning, c.lead);
    // Must be a reference: the decision reads the line inside the state, so edits to a copy would
    // have no effect.
    PitchingLine& line = state.teams[kHome].pitcher();
    line.pitches = c.pitches;
    line.limit = c.limit;
    line.r = c.runs;
    EXPECT_EQ(consider_pitching_change(state, c.first).has_value(), c.changes) << c.name;
  }
}

TEST_F(Manager, NoChangeWithTheWholeBullpenUsed) {
  GameState state = home_fielding(rng, 3, -9);
  // Nine runs would be more than enough for a change under the seven-run rule, so the empty
  // bullpen is what stops it.
  state.teams[kHome].pitcher().r = 9;
  state.teams[kHome].pen_used.assign(state.teams[kHome].pen_used.size(), true);
  EXPECT_FALSE(consider_pitching_change(state, true));
  // Also goes through the function that carries decisions out; the pitching list must still hold
  // just the starter's line.
  manager_moves(state, true);
  EXPECT_EQ(state.teams[kHome].pitching.size(), 1u);
}

TEST_F(Manager, RelieverLeavesAtTheBreak) {
  struct Case {
    const char* name;
    uint32_t inning;
    int32_t lead;
    size_t position;  // his bullpen position
    uint32_t outs;
    bool first;
    bool changes;
  };
  // Bullpen positions count down from 0 as the top arm. In the late close game the man at position
  // 1 stays even after six outs, with only position 0 above him, while the man at position 2
  // leaves after three outs because position 1 is ready. Two outs are not enough for that.
  const Case cases[] = {
      {"six outs in a lopsided game, at the break", 5, 6, 1, 6, true, true},
      {"six outs in a lopsided game, mid-inning", 5, 6, 1, 6, false, false},
      {"six outs in a late close game", 7, 1, 1, 6, true, false},
      {"late close, three outs, a higher arm is ready", 7, 1, 2, 3, true, true},
      {"late close, two outs", 7, 1, 2, 2, true, false},
  };
  for (const Case& c : cases) {
    GameState state = home_fielding(rng, c.inning, c.lead);
    GameTeam& home = state.teams[kHome];
    home.side.bullpen = {average_pitcher(301, Position::ReliefPitcher),
                         average_pitcher(302, Position::ReliefPitcher),
                         average_pitcher(303, Position::ReliefPitcher),
                         average_pitcher(304, Position::ReliefPitcher)};
    // Runs parallel to the bullpen, so it has to be resized with the four new arms before
    // change_pitcher picks one by position.
    home.pen_used.assign(4, false);
    // Has to come before the outs and pitches are set: from here on pitcher() is the reliever's
    // line, and earlier edits would have landed on the starter's.
    change_pitcher(state, kHome, c.position);
    home.pitcher().outs = c.outs;
    home.pitcher().pitches = 20;
    EXPECT_EQ(consider_pitching_change(state, c.first).has_value(), c.changes) << c.name;
  }
}

TEST_F(Manager, RelieverChoiceByInningAndScore) {
  struct Case {
    const char* name;
    uint32_t inning;
    int32_t lead;
    std::vector<bool> ready;  // relief_available by bullpen position
    std::vector<uint32_t> week_pitches;
    size_t chosen;
  };
  // The last two cases show how recent work counts. With seven ready arms, positions 2 to 6 are
  // candidates; dropping the last two leaves 30, 10 and 20 pitches, so position 3 wins with 10.
  // With five arms, dropping two of positions 2 to 4 leaves just position 2, which is chosen
  // although position 3 has thrown less.
  const Case cases[] = {
      {"7th, one-run game: skips the closer",
       7,
       1,
       {true, true, true, true, true},
       {0, 0, 0, 0, 0},
       1},
      {"7th, one-run game, only the closer ready",
       7,
       1,
       {true, false, false, false, false},
       {0, 0, 0, 0, 0},
       0},
      {"9th, one-run game: the closer", 9, 1, {true, true, true, true, true}, {0, 0, 0, 0, 0}, 0},
      {"6th, tied: from the third arm on",
       6,
       0,
       {true, true, true, true, true},
       {0, 0, 0, 0, 0},
       2},
      {"blowout: the last arm", 7, -7, {true, true, true, true, true}, {0, 0, 0, 0, 0}, 4},
      {"four ahead, five from 2 on: fewest recent pitches but the last two",
       8,
       4,
       {true, true, true, true, true, true, true},
       {0, 0, 30, 10, 20, 0, 0},
       3},
      {"four ahead, three from 2 on: the first of them",
       8,
       4,
       {true, true, true, true, true},
       {0, 0, 30, 10, 20},
       2},
  };
  for (const Case& c : cases) {
    GameState state = home_fielding(rng, c.inning, c.lead);
    GameTeam& home = state.teams[kHome];
    home.side.bullpen.clear();
    for (size_t i = 0; i < c.ready.size(); ++i) {
      Pitcher p = average_pitcher(300 + static_cast<int64_t>(i), Position::ReliefPitcher);
      p.readiness.relief_available = c.ready[i];
      p.readiness.pitches_7_days = c.week_pitches[i];
      home.side.bullpen.push_back(p);
    }
    // The pens differ in size from case to case, so the used flags are rebuilt to the same length.
    home.pen_used.assign(c.ready.size(), false);
    EXPECT_EQ(choose_reliever(state, kHome), c.chosen) << c.name;
  }
}

TEST_F(Manager, NobodyReadyTakesTheFreshest) {
  GameState state = home_fielding(rng, 4, 0);
  GameTeam& home = state.teams[kHome];
  // Rules out the choice by inning and score and leaves the fallback, which compares readiness
  // first, then relief value, then takes the later position.
  for (Pitcher& p : home.side.bullpen) p.readiness.relief_available = false;
  home.side.bullpen[0].readiness.percent = 60;
  home.side.bullpen[1].readiness.percent = 70;
  EXPECT_EQ(choose_reliever(state, kHome), 1u);
  home.side.bullpen[0].readiness.percent = 70;  // equal: the later one of equal relief value
  EXPECT_EQ(choose_reliever(state, kHome), 1u);
  home.side.bullpen[0].ratings[kControl] = 60;  // equal readiness: the better reliever
  EXPECT_EQ(choose_reliever(state, kHome), 0u);
}

TEST_F(Manager, SaveChanceOnEntry) {
  struct Case {
    int32_t lead;
    int runners;
    bool save_chance;
  };
  // The table fits the rule that a lead must be above 0 and no greater than the runners on base
  // plus 2, the batter and the man on deck. A lead of 3 with nobody on fails (3 > 2), with one on
  // it passes (3 = 3), and 5 with the bases full passes (5 = 5).
  for (const Case& c : {Case{3, 0, false}, Case{3, 1, true}, Case{0, 2, false}, Case{2, 0, true},
                        Case{5, 3, true}}) {
    GameState state = home_fielding(rng, 8, c.lead);
    for (int b = 0; b < c.runners; ++b)
      state.bases[static_cast<size_t>(b)] = Runner{static_cast<size_t>(b), 0, 50, true};
    // The bases must be filled by now, since the save chance is fixed on entry and stored in the
    // new pitching line.
    change_pitcher(state, kHome, 0);
    const PitchingLine& line = state.teams[kHome].pitcher();
    EXPECT_EQ(line.save_chance, c.save_chance) << c.lead << " with " << c.runners << " on";
    EXPECT_EQ(line.lead_at_entry, c.lead);
    EXPECT_EQ(line.from_bullpen, 0u);
    // An assertion that stops the test, because back() on an empty list would be undefined
    // behaviour.
    ASSERT_FALSE(state.subs.empty());
    EXPECT_EQ(state.subs.back().kind, SubKind::Pitcher);
    EXPECT_EQ(state.subs.back().player_out, 301);  // the home starter of game_in_half
  }
}

TEST_F(Manager, DefensiveReplacements) {
  struct Case {
    const char* name;
    uint32_t inning;
    int32_t lead;
    double bench_glove;
    uint32_t made_already;
    bool replaced;
  };
  // The first two cases bracket the needed gain over a glove of 50: 58 gives 8 and is enough, 57.9
  // is not. The others use gains of 20, so the inning, the score or the count of earlier moves
  // alone must refuse them.
  const Case cases[] = {
      {"8th, up one, gain 8", 8, 1, 58, 0, true},
      {"gain 7.9", 8, 1, 57.9, 0, false},
      {"7th inning", 7, 1, 70, 0, false},
      {"tied", 9, 0, 70, 0, false},
      {"up four", 9, 4, 70, 0, false},
      {"two made already", 9, 2, 70, 2, false},
  };
  for (const Case& c : cases) {
    GameState state = home_fielding(rng, c.inning, c.lead);
    GameTeam& home = state.teams[kHome];
    // At 1B only the infield glove counts, so the gain is the glove difference.
    Hitter glove = average_hitter(250, Position::FirstBase);
    glove.ratings[kIfGlove] = c.bench_glove;
    glove.ratings[kSpeed] = 80;  // speed does not count at 1B
    home.side.bench = {glove};
    home.bench_used = {false};
    home.defensive_subs = c.made_already;
    const std::optional<DefensiveReplacement> move = consider_defensive_replacements(state, kHome);
    EXPECT_EQ(move.has_value(), c.replaced) << c.name;
    // The slot can be read only when a move came back; the cases that expect none end here.
    if (move) {
      EXPECT_EQ(home.lineup[move->slot].position, Position::FirstBase) << c.name;
    }
  }
}

TEST_F(Manager, NeverMoreThanTwoAutomaticDefensiveReplacements) {
  GameState state = home_fielding(rng, 9, 2);
  GameTeam& home = state.teams[kHome];
  home.side.bench.clear();
  for (Position p : {Position::FirstBase, Position::SecondBase, Position::Shortstop}) {
    Hitter h = average_hitter(260 + static_cast<int64_t>(p), p);
    // Makes all three bench players clear upgrades, so that the cap, and not a lack of candidates,
    // limits the moves to two.
    for (double& r : h.ratings) r = 80;
    home.side.bench.push_back(h);
  }
  home.bench_used.assign(3, false);
  manager_moves(state, true);
  EXPECT_EQ(home.defensive_subs, 2u);
  int replaced = 0;
  // The comparison adds 0 or 1, so this counts the logged replacements and checks them against the
  // team's own counter.
  for (const Substitution& s : state.subs) replaced += s.kind == SubKind::Defense;
  EXPECT_EQ(replaced, 2);
  // The DH never gives way to a glove man.
  for (const Substitution& s : state.subs) {
    if (s.kind == SubKind::Defense) {
      EXPECT_NE(s.position, Position::DesignatedHitter);
    }
  }
}

TEST_F(Manager, PinchHitters) {
  struct Case {
    const char* name;
    uint32_t inning;
    int32_t batting_lead;
    double bench_rating;
    Position bench_listed;
    Position batter_position;
    uint32_t chosen_already;
    bool chosen;
  };
  const Case cases[] = {
      {"7th, down one, advantage exactly 3", 7, -1, 53, Position::SecondBase, Position::SecondBase,
       0, true},
      {"advantage just under 3", 7, -1, 52, Position::SecondBase, Position::SecondBase, 0, false},
      {"6th inning", 6, -1, 60, Position::SecondBase, Position::SecondBase, 0, false},
      {"leading", 8, 1, 60, Position::SecondBase, Position::SecondBase, 0, false},
      {"down four", 8, -4, 60, Position::SecondBase, Position::SecondBase, 0, false},
      {"third one of the game", 8, 0, 60, Position::SecondBase, Position::SecondBase, 2, true},
      {"fourth one of the game", 8, 0, 60, Position::SecondBase, Position::SecondBase, 3, false},
      {"cannot catch", 8, 0, 60, Position::LeftField, Position::C, 0, false},
      {"anyone may hit for the DH", 8, 0, 60, Position::LeftField, Position::DesignatedHitter, 0,
       true},
  };
  for (const Case& c : cases) {
    // Away bats in the top half.
    GameState state = home_fielding(rng, c.inning, -c.batting_lead);
    GameTeam& away = state.teams[kAway];
    away.pinch_hitters = c.chosen_already;
    // Looked up by position, so the batter due up is the one the bench player would have to
    // replace in the field.
    const size_t slot = *away.slot_at(c.batter_position);
    away.up = slot;
    Hitter bench = average_hitter(280, c.bench_listed, Hand::R);
    // The first four ratings carry the case's value and the others stay fixed. Against the
    // lineup's 50, a 53 gives exactly the 3 points needed.
    bench.ratings = {
        c.bench_rating, c.bench_rating, c.bench_rating, c.bench_rating, 45, 45, 45, 50};
    away.side.bench = {bench};
    away.bench_used = {false};
    // A switch hitter and a right-handed bench bat both face a left-hander from the opposite side,
    // so no same-side penalty blurs the advantage.
    away.lineup[slot].hitter.bats = Hand::S;
    state.teams[kHome].pitcher().pitcher.throws = Hand::L;
    EXPECT_EQ(consider_pinch_hitter(state).has_value(), c.chosen) << c.name;
  }
}

TEST_F(Manager, PinchHitterMustBeatTheSameSidePenalty) {
  GameState state = home_fielding(rng, 8, 0);
  GameTeam& away = state.teams[kAway];
  away.up = 0;
  away.lineup[0].hitter.bats = Hand::R;  // 50 less 4 against a right-hander
  state.teams[kHome].pitcher().pitcher.throws = Hand::R;
  // Listed at the batter's own position, so the fielding requirement cannot decide the result. The
  // advantage is 49 - (50 - 4) = 3, which just meets the threshold.
  Hitter bench = average_hitter(280, away.lineup[0].position, Hand::L);
  bench.ratings.fill(49);  // 49 with no penalty: exactly 3 better
  away.side.bench = {bench};
  away.bench_used = {false};
  // Compares an optional with a value: an empty one is not equal to 0, so this also checks that a
  // choice was made.
  EXPECT_EQ(consider_pinch_hitter(state), 0u);
}

}  // namespace
}  // namespace engine::sim
