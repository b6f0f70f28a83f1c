/*
 * Drives single plays of a half-inning and checks what each leaves behind: outs, bases, runs,
 * batting, fielding and pitching lines, and the play log. Each test sets up a situation with play,
 * calls one function of the simulation on its state, and reads the result from that same state.
 * Chance is steered through the generator: rng_drawing is given the number of draws and a
 * condition they must meet, so a test picks the outcome it wants. Where a play must draw nothing,
 * or an exact number of times, the generator's state is compared with a copy taken before it.
 */
#include "engine/sim/ball_in_play.hpp"

#include <gtest/gtest.h>

#include "engine/sim/small_ball.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::game_in_half;
using testing::rng_drawing;

// The line is the runner's index into his team's batting lines, by which the tests tell who ended
// up on which base. Runners count as earned unless a test says otherwise.
Runner on(size_t line, bool earned = true) { return Runner{line, 0, 50.0, earned}; }

// Goes from the position to the batting slot that holds it, and from there to the line of whoever
// fills that slot now. Somebody must be playing the position, since the slot is dereferenced
// unchecked.
const BattingLine& fielder_line(const GameTeam& team, Position p) {
  return team.batting[team.slot_line[*team.slot_at(p)]];
}

// The state refers to the generator given to play, so that generator must outlive it, and the
// tests can read the draws a play made from their own Rng.
struct Play {
  GameState state;
  size_t batter;  // batting line and slot of the batter (a starter)
  const Hitter& hitter() const { return state.batting_team().lineup[batter].hitter; }
};

// A half-inning in progress with the given outs and runners (lines 0..2 stand for them).
Play play(Rng& rng, uint32_t inning, uint8_t batting, uint8_t outs, bool first, bool second,
          bool third) {
  Play p{game_in_half(rng, inning, batting), 5};
  p.state.outs = outs;
  if (first) p.state.bases[0] = on(0);
  if (second) p.state.bases[1] = on(1);
  if (third) p.state.bases[2] = on(2);
  // Copied after the runners are placed, so that the bases before the play and the present ones
  // agree when it starts.
  p.state.bases_before = p.state.bases;
  return p;
}

// One out plus the two of the double play makes three, so the runner from third does not score,
// though the pitcher is still credited with both outs.
TEST(DoublePlay, ThirdOutEndsTheInningBeforeTheRunFromThird) {
  Rng rng = rng_drawing(1, [](const auto& u) { return u[0] < 0.1; });  // the double play is turned
  Play p = play(rng, 4, kAway, 1, true, false, true);
  EXPECT_EQ(ground_ball_out(p.state, Position::Shortstop, 0.0, p.batter, p.hitter()),
            PlayEvent::DoublePlay);
  EXPECT_EQ(p.state.outs, 3);
  EXPECT_EQ(p.state.teams[kAway].runs, 0u);
  EXPECT_EQ(p.state.teams[kAway].batting[2].r, 0u);
  EXPECT_EQ(p.state.teams[kHome].pitcher().outs, 2u);
}

// The same ball with nobody out ends at two outs, so the inning goes on and the run counts. The
// batter gets no rbi for it, unlike on the fielder's choice in the next test.
TEST(DoublePlay, WithNobodyOutTheRunScoresWithoutAnRbi) {
  Rng rng = rng_drawing(1, [](const auto& u) { return u[0] < 0.1; });
  Play p = play(rng, 4, kAway, 0, true, false, true);
  EXPECT_EQ(ground_ball_out(p.state, Position::Shortstop, 0.0, p.batter, p.hitter()),
            PlayEvent::DoublePlay);
  const GameTeam& home = p.state.teams[kHome];
  EXPECT_EQ(p.state.outs, 2);
  EXPECT_EQ(home.pitcher().outs, 2u);
  EXPECT_EQ(p.state.teams[kAway].runs, 1u);
  EXPECT_EQ(p.state.teams[kAway].batting[p.batter].rbi, 0u);
  EXPECT_FALSE(p.state.bases[0] || p.state.bases[1] || p.state.bases[2]);
  // Shortstop to second to first: the shortstop and the pivot assist, the pivot and first baseman
  // put out.
  EXPECT_EQ(fielder_line(home, Position::Shortstop).a, 1u);
  EXPECT_EQ(fielder_line(home, Position::SecondBase).po, 1u);
  EXPECT_EQ(fielder_line(home, Position::SecondBase).a, 1u);
  EXPECT_EQ(fielder_line(home, Position::FirstBase).po, 1u);
  // The catcher takes no part in the play, yet his fo rises by both outs.
  EXPECT_EQ(fielder_line(home, Position::C).fo, 2u);
}

// Only the runner from first is out, at second. The first draw fails the double play and the
// second sends the runner from third, whose run is an rbi this time.
TEST(DoublePlay, NotTurnedLeavesTheBatterOnFirst) {
  Rng rng = rng_drawing(
      2, [](const auto& u) { return u[0] > 0.9 && u[1] < 0.2; });  // no DP; runner on third goes
  Play p = play(rng, 4, kAway, 0, true, false, true);
  EXPECT_EQ(ground_ball_out(p.state, Position::SecondBase, 0.0, p.batter, p.hitter()),
            PlayEvent::FieldersChoice);
  EXPECT_EQ(p.state.outs, 1);
  EXPECT_EQ(p.state.teams[kAway].runs, 1u);
  EXPECT_EQ(p.state.teams[kAway].batting[p.batter].rbi, 1u);
  ASSERT_TRUE(p.state.bases[0]);
  EXPECT_EQ(p.state.bases[0]->line, p.batter);
  EXPECT_EQ(fielder_line(p.state.teams[kHome], Position::Shortstop).po,
            1u);  // the pivot for the second baseman
}

TEST(GroundOut, WithTwoOutsIsAlwaysTheOutAtFirstAndDrawsNothing) {
  Rng rng = rng_from_seed(9);
  Play p = play(rng, 2, kHome, 2, false, true, true);
  // Copied after the setup, so only draws made by the play itself could make the two states
  // differ.
  const Rng before = rng;
  EXPECT_EQ(ground_ball_out(p.state, Position::ThirdBase, 0.0, p.batter, p.hitter()),
            PlayEvent::GroundOut);
  EXPECT_EQ(p.state.outs, 3);
  EXPECT_EQ(rng.state, before.state);
  EXPECT_EQ(p.state.teams[kHome].runs, 0u);
  EXPECT_EQ(fielder_line(p.state.teams[kAway], Position::ThirdBase).a, 1u);
  EXPECT_EQ(fielder_line(p.state.teams[kAway], Position::FirstBase).po, 1u);
}

// Tied 3-3 in the bottom of the 9th, the run from third makes it 4-3 and ends the game. The rest
// of the play must still use its draws and place the batter, or the generator would stand
// elsewhere after a walk-off than after any other single.
TEST(Single, WalkOffRunEndsTheGameButThePlayRunsOn) {
  // Runner from second sent (u0) and safe (u1): his run comes after the walk-off and does not
  // count.
  const auto sent_and_safe = [](const std::vector<double>& u) { return u[0] < 0.3 && u[1] > 0.9; };
  Rng rng = rng_drawing(2, sent_and_safe);
  // A copy moved on by two draws, one for sending the runner and one for his being safe, is where
  // the generator must stand after the play.
  Rng expected_after = rng;
  rng_uniform(expected_after);
  rng_uniform(expected_after);
  Play p = play(rng, 9, kHome, 1, false, true, true);
  p.state.teams[kAway].runs = 3;
  p.state.teams[kHome].runs = 3;
  advance_on_single(p.state, Position::CenterField, p.batter, p.hitter(), false);
  EXPECT_TRUE(p.state.over);
  EXPECT_EQ(p.state.teams[kHome].runs, 4u);
  EXPECT_EQ(p.state.scored, (std::vector<size_t>{2}));
  EXPECT_EQ(rng.state, expected_after.state);  // the runner's try was still drawn
  ASSERT_TRUE(p.state.bases[0]);
  EXPECT_EQ(p.state.bases[0]->line, p.batter);
}

TEST(Single, TwoOutsSendTheRunnerFromSecond) {
  // 0.64 to be sent with fewer than two outs, 0.89 with two: a draw of 0.8 tells them apart.
  const auto between = [](const std::vector<double>& u) {
    // The second draw makes the runner safe if he is sent, so the two cases differ only in the
    // decision to send him: he either scores or stops at third.
    return u[0] > 0.75 && u[0] < 0.85 && u[1] > 0.9;
  };
  for (const bool two_outs : {false, true}) {
    Rng rng = rng_drawing(2, between);
    Play p = play(rng, 3, kAway, two_outs ? 2 : 0, false, true, false);
    advance_on_single(p.state, Position::LeftField, p.batter, p.hitter(), two_outs);
    EXPECT_EQ(p.state.teams[kAway].runs, two_outs ? 1u : 0u) << two_outs;
    EXPECT_EQ(p.state.bases[2].has_value(), !two_outs) << two_outs;
  }
}

// The first draw sends the runner from third in both cases and the second decides his fate. Safe,
// he turns the fly ball into a sacrifice, with an rbi and one out. Thrown out, he leaves a plain
// fly out, with the at-bat kept and two outs.
TEST(SacFly, SafeRunnerTakesTheAtBatBackThrownOutDoesNot) {
  struct Case {
    const char* name;
    bool safe;
  };
  for (const Case c : {Case{"safe", true}, Case{"thrown out", false}}) {
    Rng rng = rng_drawing(2, [&](const std::vector<double>& u) {
      return u[0] < 0.5 && (c.safe ? u[1] > 0.6 : u[1] < 0.005);
    });
    Play p = play(rng, 5, kAway, 0, false, false, true);
    BattingLine& batter = p.state.teams[kAway].batting[p.batter];
    // Set by hand because fly_ball_out is called directly and expects the at-bat to be counted
    // already. Starting from zero, there would be nothing to take back.
    batter.pa = 1;
    batter.ab = 1;  // counted when the ball was put in play
    const PlayEvent event = fly_ball_out(p.state, Position::CenterField, false, p.batter);
    EXPECT_EQ(event, c.safe ? PlayEvent::SacFly : PlayEvent::FlyOut) << c.name;
    EXPECT_EQ(batter.ab, c.safe ? 0u : 1u) << c.name;
    EXPECT_EQ(batter.sf, c.safe ? 1u : 0u) << c.name;
    EXPECT_EQ(batter.rbi, c.safe ? 1u : 0u) << c.name;
    EXPECT_EQ(p.state.outs, c.safe ? 1 : 2) << c.name;
    EXPECT_FALSE(p.state.bases[2]) << c.name;
  }
}

// Both runners start as earned, so it is the error that makes the run from third unearned: it adds
// to the pitcher's r but not to his er, and gives the batter no rbi.
TEST(ReachedOnError, RunFromThirdIsUnearnedAndTheBatterToo) {
  Rng rng = rng_from_seed(4);
  Play p = play(rng, 6, kAway, 1, true, false, true);
  reached_on_error(p.state, Position::Shortstop, p.batter, p.hitter());
  const GameTeam& home = p.state.teams[kHome];
  EXPECT_EQ(home.pitcher().r, 1u);
  EXPECT_EQ(home.pitcher().er, 0u);
  EXPECT_EQ(home.errors, 1u);
  EXPECT_EQ(fielder_line(home, Position::Shortstop).e, 1u);
  EXPECT_EQ(p.state.teams[kAway].batting[p.batter].rbi, 0u);
  ASSERT_TRUE(p.state.bases[0] && p.state.bases[1]);
  EXPECT_FALSE(p.state.bases[0]->earned);
  EXPECT_EQ(p.state.bases[1]->line, 0u);
}

// A runner is forced only if every base behind him is taken. With first and third occupied, the
// man on first moves to second and the one on third stays, which fills the bases without a run.
// Only loaded bases push a run in, and the batter gets the rbi.
TEST(ForcedAdvance, OnlyForcedRunnersMove) {
  struct Case {
    bool first, second, third;
    uint32_t runs;
    uint8_t bases_after;  // 1 first + 2 second + 4 third
  };
  for (const Case c :
       {Case{false, true, true, 0, 7}, Case{true, true, true, 1, 7}, Case{false, true, false, 0, 3},
        Case{true, false, true, 0, 7}, Case{false, false, false, 0, 1}}) {
    Rng rng = rng_from_seed(5);
    Play p = play(rng, 2, kAway, 0, c.first, c.second, c.third);
    force_runners(p.state, p.batter, p.hitter());
    uint8_t bases = 0;
    // Sets one bit for each occupied base, so first and second taken give 1 + 2 = 3.
    for (size_t b = 0; b < 3; ++b) bases |= p.state.bases[b] ? 1 << b : 0;
    EXPECT_EQ(p.state.teams[kAway].runs, c.runs);
    EXPECT_EQ(p.state.teams[kAway].batting[p.batter].rbi, c.runs);
    EXPECT_EQ(bases, c.bases_after);
  }
}

// First is open, so the runner on second stays there. The walk adds to the pitcher's bb and bf,
// but no pitch is counted, neither on his line nor in the log.
TEST(IntentionalWalk, DrawsNothingAndMovesOnlyForcedRunners) {
  Rng rng = rng_from_seed(6);
  Play p = play(rng, 8, kAway, 1, false, true, false);
  const Rng before = rng;
  intentional_walk(p.state, p.batter);
  EXPECT_EQ(rng.state, before.state);
  ASSERT_TRUE(p.state.bases[0] && p.state.bases[1]);
  EXPECT_EQ(p.state.bases[1]->line, 1u);
  const PitchingLine& pitcher = p.state.teams[kHome].pitcher();
  EXPECT_EQ(pitcher.bb, 1u);
  EXPECT_EQ(pitcher.bf, 1u);
  EXPECT_EQ(pitcher.pitches, 0u);
  ASSERT_EQ(p.state.plays.size(), 1u);
  EXPECT_EQ(p.state.plays[0].event, PlayEvent::IntentionalWalk);
  EXPECT_EQ(p.state.plays[0].pitches, 0u);
}

// Each runner moves up one base: third scores, second goes to third and first to second. That
// leaves first empty, and the logged bases are 2 + 4 = 6.
TEST(WildPitch, BasesLoadedScoresWithoutAnRbiAndStaysLoaded) {
  Rng rng = rng_drawing(
      1, [](const auto& u) { return u[0] < 0.005; });  // q = 0.01 for an average battery
  Play p = play(rng, 3, kAway, 1, true, true, true);
  wild_pitch_or_steal(p.state, std::nullopt);
  EXPECT_EQ(p.state.teams[kAway].runs, 1u);
  for (const BattingLine& line : p.state.teams[kAway].batting) EXPECT_EQ(line.rbi, 0u);
  EXPECT_TRUE(p.state.bases[1] && p.state.bases[2]);
  EXPECT_FALSE(p.state.bases[0]);
  ASSERT_EQ(p.state.plays.size(), 1u);
  const PlayEntry& entry = p.state.plays[0];
  EXPECT_EQ(entry.event, PlayEvent::WildPitch);
  EXPECT_EQ(entry.bases, 6);
  EXPECT_EQ(entry.pitches, 0u);
  // Runners only; the batter at the plate is named but does not move.
  EXPECT_EQ(entry.batter, p.state.teams[kAway].lineup[p.state.teams[kAway].up].hitter.id);
  EXPECT_EQ(entry.moves.size(), 3u);
}

// Each case is asked twice, first with a runner on first alone and then with third taken as well,
// when even a hitter who would have bunted swings away. The first two cases differ by a single
// point of power and so mark the limit.
TEST(Bunt, AutomaticChoice) {
  struct Case {
    const char* name;
    uint32_t inning;
    int32_t lead;
    double power;
    double rest;  // contact, eye and speed
    bool bunts;
  };
  const Case cases[] = {
      {"tied in the 6th, power 54", 6, 0, 54, 50, true},
      {"tied in the 6th, power 55", 6, 0, 55, 50, false},
      {"down three, weak hitter", 6, -3, 40, 40, false},
      {"5th inning, up two, weak hitter", 5, 2, 45, 45, true},
      {"5th inning, up two, average hitter", 5, 2, 50, 50, false},
  };
  for (const Case& c : cases) {
    Rng rng = rng_from_seed(7);
    Play p = play(rng, c.inning, kAway, 0, true, false, false);
    // The lead is seen from the batting side. Run totals are unsigned, so a lead of -3 becomes no
    // runs for the visitors and three for the home team.
    p.state.teams[kAway].runs = c.lead > 0 ? static_cast<uint32_t>(c.lead) : 0;
    p.state.teams[kHome].runs = c.lead < 0 ? static_cast<uint32_t>(-c.lead) : 0;
    // A copy, so that the changed ratings reach only the call and the lineup keeps its own.
    Hitter batter = p.hitter();
    batter.ratings[kPower] = c.power;
    batter.ratings[kContact] = batter.ratings[kEye] = batter.ratings[kSpeed] = c.rest;
    EXPECT_EQ(automatic_bunt(p.state, batter), c.bunts) << c.name;
    p.state.bases[2] = on(2);
    EXPECT_FALSE(automatic_bunt(p.state, batter)) << c.name << " with third taken";
  }
}

// Unlike the fly ball, bunt counts the plate appearance itself, so the batter's line starts empty
// here. The successful sacrifice adds to pa and sh but not to ab.
TEST(Bunt, SacrificeMovesTheRunnerAndCostsNoAtBat) {
  // Pitch count (two outputs), then the success draw below 0.68.
  Rng rng = rng_drawing(3, [](const auto& u) { return u[2] < 0.6; });
  Play p = play(rng, 7, kAway, 0, true, false, false);
  bunt(p.state, p.batter);
  const BattingLine& b = p.state.teams[kAway].batting[p.batter];
  EXPECT_EQ(b.pa, 1u);
  EXPECT_EQ(b.ab, 0u);
  EXPECT_EQ(b.sh, 1u);
  EXPECT_EQ(p.state.outs, 1);
  EXPECT_FALSE(p.state.bases[0]);
  EXPECT_TRUE(p.state.bases[1]);
  ASSERT_EQ(p.state.plays.size(), 1u);
  EXPECT_EQ(p.state.plays[0].event, PlayEvent::SacBunt);
  EXPECT_GE(p.state.plays[0].pitches, 1u);
  EXPECT_LE(p.state.plays[0].pitches, 4u);
  EXPECT_FALSE(p.state.plays[0].zone);
}

// One draw decides the steal for both runners. A draw below 0.5 is under 0.67, so both are safe
// and each gets an sb. Above 0.8 the lead runner is out at third, and the trailing one takes
// second without an sb.
TEST(Steal, CalledDoubleStealOfThird) {
  struct Case {
    const char* name;
    bool safe;
  };
  for (const Case c : {Case{"safe", true}, Case{"caught", false}}) {
    // No wild pitch (u0), then the steal's one success draw (0.67 for an average runner).
    Rng rng = rng_drawing(2, [&](const std::vector<double>& u) {
      return u[0] > 0.5 && (c.safe ? u[1] < 0.5 : u[1] > 0.8);
    });
    Play p = play(rng, 4, kAway, 1, true, true, false);
    wild_pitch_or_steal(p.state, CallKind::Steal);
    const GameTeam& away = p.state.teams[kAway];
    ASSERT_EQ(p.state.plays.size(), 1u) << c.name;
    EXPECT_EQ(p.state.plays[0].event, c.safe ? PlayEvent::StolenBase : PlayEvent::CaughtStealing)
        << c.name;
    EXPECT_EQ(p.state.plays[0].batter, away.batting[1].player_id) << c.name;  // the lead runner
    // The trailing runner takes second either way.
    ASSERT_TRUE(p.state.bases[1]) << c.name;
    EXPECT_EQ(p.state.bases[1]->line, 0u) << c.name;
    EXPECT_FALSE(p.state.bases[0]) << c.name;
    EXPECT_EQ(p.state.bases[2].has_value(), c.safe) << c.name;
    EXPECT_EQ(away.batting[1].sb, c.safe ? 1u : 0u) << c.name;
    EXPECT_EQ(away.batting[0].sb, c.safe ? 1u : 0u) << c.name;
    EXPECT_EQ(away.batting[1].cs, c.safe ? 0u : 1u) << c.name;
    EXPECT_EQ(p.state.outs, c.safe ? 1 : 2) << c.name;
    if (!c.safe) {
      EXPECT_EQ(fielder_line(p.state.teams[kHome], Position::ThirdBase).po, 1u);
    }
  }
}

// A steal nobody called takes three draws: no wild pitch, the decision to go, and success. The
// same draws are then offered with second occupied, where the last two must be left unused.
TEST(Steal, AutomaticOnlyWithSecondOpen) {
  const auto no_wild_pitch_then_go_and_make_it = [](const std::vector<double>& u) {
    return u[0] > 0.5 && u[1] < 0.05 && u[2] < 0.5;
  };
  Rng rng = rng_drawing(3, no_wild_pitch_then_go_and_make_it);
  Play p = play(rng, 2, kAway, 0, true, false, false);
  wild_pitch_or_steal(p.state, std::nullopt);
  ASSERT_EQ(p.state.plays.size(), 1u);
  EXPECT_EQ(p.state.plays[0].event, PlayEvent::StolenBase);
  EXPECT_TRUE(p.state.bases[1] && !p.state.bases[0]);

  // With second taken nobody runs: only the wild-pitch draw is made.
  Rng crowded = rng_drawing(3, no_wild_pitch_then_go_and_make_it);
  Rng after_one = crowded;
  rng_uniform(after_one);
  Play q = play(crowded, 2, kAway, 0, true, true, false);
  wild_pitch_or_steal(q.state, std::nullopt);
  EXPECT_TRUE(q.state.plays.empty());
  EXPECT_EQ(crowded.state, after_one.state);
}

}  // namespace
}  // namespace engine::sim
