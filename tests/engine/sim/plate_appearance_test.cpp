/*
 * Checks one plate appearance from ratings to pitch count. matchup_rates turns a batter, a
 * pitcher, home advantage and fatigue into rates; expected_outcomes turns those into odds, and
 * draw_plate_appearance draws an outcome, after which throw_pitches draws and books the pitches.
 * The state draws from the generator it was built with, so the tests watch the local rng to count
 * steps. Some tests compare with fixed numbers or a fixed sequence, so changing a formula or the
 * order of draws makes them fail even when the results still look plausible.
 */
#include "engine/sim/plate_appearance.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_hitter;
using testing::average_pitcher;
using testing::game_in_half;

// Number of outputs `after` is ahead of `before` (small counts only).
int steps_between(Rng before, const Rng& after) {
  // Advances its own copy of the generator, so the caller's stays where it is. Equal states give
  // 0, and the search stops after 16 steps.
  for (int n = 0; n <= 16; ++n) {
    if (before.state == after.state) return n;
    rng_next_u32(before);
  }
  // Matches no expected count, so a generator that went too far, or a different one, fails the
  // comparison.
  return -1;
}

TEST(MatchupRates, AverageAwayBatterAgainstOppositeHand) {
  const Rates r = matchup_rates(average_hitter(1, Position::Shortstop, Hand::R),
                                average_pitcher(2, Position::StartingPitcher, Hand::L), false, 0);
  // The three rates adjusted for hand are the bases used further down times the opposite-hand
  // factors: 0.2206 * 0.95 = 0.20957 for strikeouts, 0.1078 * 1.03 = 0.111034 for walks and 0.0222
  // * 1.07 = 0.023754 for home runs.
  EXPECT_NEAR(r.k, 0.20957, 1e-12);
  EXPECT_NEAR(r.bb, 0.111034, 1e-12);
  EXPECT_NEAR(r.hbp, 0.024, 1e-12);
  EXPECT_NEAR(r.hr, 0.023754, 1e-12);
  EXPECT_NEAR(r.hit_factor, 1.02, 1e-12);
  // Exact comparison is meant here: with average ratings the speed term must vanish, and the
  // ground and fly factors below must be exactly 1.
  EXPECT_EQ(r.speed_factor, 0);
  EXPECT_NEAR(r.line_double_share, 0.12, 1e-12);
  EXPECT_NEAR(r.double_share, 0.31, 1e-12);
  EXPECT_NEAR(r.triple_share, 0.05, 1e-12);
  EXPECT_EQ(r.ground_factor, 1);
  EXPECT_EQ(r.fly_factor, 1);
}

// The cache gives bit for bit what a fresh computation gives, also when one id comes back
// with other ratings, side or hand, and when many batters share the table.
TEST(MatchupRates, TheCacheGivesWhatAFreshComputationGives) {
  // Compares with == and no tolerance, because a cached result that differs in the last digit
  // could tip a later draw.
  auto same_rates = [](const Rates& a, const Rates& b) {
    return a.k == b.k && a.bb == b.bb && a.hbp == b.hbp && a.hr == b.hr &&
           a.hit_factor == b.hit_factor && a.speed_factor == b.speed_factor &&
           a.line_double_share == b.line_double_share && a.double_share == b.double_share &&
           a.triple_share == b.triple_share && a.ground_factor == b.ground_factor &&
           a.fly_factor == b.fly_factor;
  };
  // One cache serves all 3000 draws; a new one per draw would never meet an old entry.
  MatchupCache cache;
  Rng rng = rng_from_seed(5);
  for (int i = 0; i < 3000; ++i) {
    // Few ids and few rating values, so entries are hit, shared and replaced.
    Hitter batter = average_hitter(rng_range_inclusive(rng, 1, 90), Position::Shortstop,
                                   rng_uniform(rng) < 0.5 ? Hand::R : Hand::S);
    // Ratings are drawn anew for each round, so a returning id often brings other values (40, 50
    // or 60). A cache keyed by id alone would hand back outdated rates.
    for (double& rating : batter.ratings) rating = 40 + 10 * rng_range_inclusive(rng, 0, 2);
    Pitcher pitcher =
        average_pitcher(rng_range_inclusive(rng, 100, 104), Position::StartingPitcher, Hand::L);
    for (double& rating : pitcher.ratings) rating = 45 + 5 * rng_range_inclusive(rng, 0, 2);
    const bool home = rng_uniform(rng) < 0.5;
    // Takes 0, 0.5, 1 or 1.5, so the same pairing also comes back with a different fatigue.
    const double fatigue = 0.5 * rng_range_inclusive(rng, 0, 3);
    ASSERT_TRUE(same_rates(cache.rates(batter, pitcher, home, fatigue),
                           matchup_rates(batter, pitcher, home, fatigue)))
        << "draw " << i;
  }
}

TEST(MatchupRates, HomeBonusHandsAndFatigue) {
  const Hitter righty = average_hitter(1, Position::Shortstop, Hand::R);
  const Pitcher lefty = average_pitcher(2, Position::StartingPitcher, Hand::L);
  const Rates away = matchup_rates(righty, lefty, false, 0);

  // Playing at home multiplies strikeouts by exp(-0.04), about 0.96, and home runs by exp(0.08),
  // about 1.08, and leaves walks as they are.
  const Rates home = matchup_rates(righty, lefty, true, 0);
  EXPECT_NEAR(home.k, away.k * std::exp(-0.04), 1e-12);
  EXPECT_NEAR(home.hr, away.hr * std::exp(0.08), 1e-12);
  EXPECT_NEAR(home.bb, away.bb, 1e-12);

  // Same hands swap the factors: strikeouts go from 0.95 to 1.1 times the base, walks from 1.03 to
  // 0.92, home runs from 1.07 to 0.85, and the hit factor from 1.02 to 0.96.
  const Rates same =
      matchup_rates(righty, average_pitcher(2, Position::StartingPitcher, Hand::R), false, 0);
  EXPECT_NEAR(same.k, 0.2206 * 1.1, 1e-12);
  EXPECT_NEAR(same.bb, 0.1078 * 0.92, 1e-12);
  EXPECT_NEAR(same.hr, 0.0222 * 0.85, 1e-12);
  EXPECT_NEAR(same.hit_factor, 0.96, 1e-12);

  // A switch hitter must get the opposite-hand rates against either arm.
  for (Hand throws : {Hand::L, Hand::R}) {
    const Rates switch_hitter =
        matchup_rates(average_hitter(1, Position::Shortstop, Hand::S),
                      average_pitcher(2, Position::StartingPitcher, throws), false, 0);
    EXPECT_NEAR(switch_hitter.k, away.k, 1e-12);
    EXPECT_NEAR(switch_hitter.hit_factor, away.hit_factor, 1e-12);
  }

  // Fatigue takes points off fastball, offspeed and control, never off iq.
  Pitcher weaker = lefty;
  weaker.ratings[kFastball] -= 10;
  weaker.ratings[kOffspeed] -= 10;
  weaker.ratings[kControl] -= 10;
  // Ten fatigue points on the normal pitcher must equal no fatigue on one rated 10 lower in those
  // three ratings.
  const Rates tired = matchup_rates(righty, lefty, false, 10);
  const Rates worse = matchup_rates(righty, weaker, false, 0);
  EXPECT_NEAR(tired.k, worse.k, 1e-12);
  EXPECT_NEAR(tired.bb, worse.bb, 1e-12);
  EXPECT_NEAR(tired.hr, worse.hr, 1e-12);
  // Guards the direction: the equalities above would also hold if neither fatigue nor the ratings
  // had any effect.
  EXPECT_GT(tired.bb, away.bb);
}

TEST(FatiguePoints, PitchesPastTheMarkAndMissingReadiness) {
  struct Case {
    uint32_t pitches, limit;
    uint8_t readiness;
    double points;
  };
  // The cases fit half a point per pitch past limit - 20, plus 0.15 per missing percent of
  // readiness, with the sum capped at 25. For 110 pitches, limit 100 and 80 percent that is 30 *
  // 0.5 + 20 * 0.15 = 18. A limit of 15 would put the mark below zero, so it counts from 0: 10 *
  // 0.5 = 5.
  for (const Case& c : {Case{110, 100, 80, 18}, Case{140, 100, 0, 25}, Case{80, 100, 100, 0},
                        Case{10, 15, 100, 5}, Case{200, 100, 100, 25}, Case{0, 100, 60, 6}}) {
    PitchingLine line;
    line.pitches = c.pitches;
    line.limit = c.limit;
    line.pitcher.readiness.percent = c.readiness;
    EXPECT_NEAR(fatigue_points(line), c.points, 1e-12)
        << c.pitches << "/" << c.limit << "/" << int(c.readiness);
  }
}

TEST(ExpectedOutcomes, AverageMatchupAgainstAverageDefence) {
  const Odds odds = expected_outcomes(
      matchup_rates(average_hitter(1, Position::Shortstop, Hand::R),
                    average_pitcher(2, Position::StartingPitcher, Hand::L), false, 0));
  EXPECT_NEAR(odds.reach, 0.39586396514251193, 1e-12);
  // The four rates add up to about 0.368, which leaves ample room for the ball in play, so
  // strikeouts and home runs come back unscaled.
  EXPECT_NEAR(odds.k, 0.20957, 1e-12);
  EXPECT_NEAR(odds.hr, 0.023754, 1e-12);
}

TEST(ExpectedOutcomes, BallInPlayKeepsItsFloor) {
  Rates r;
  // These rates sum to 1.3, more than a whole. The ball in play still gets its floor of 0.05, so
  // the total weight is 1.35 and each rate is divided by it: 0.6 becomes about 0.444.
  r.k = 0.6;
  r.bb = 0.5;
  r.hbp = 0.1;
  r.hr = 0.1;
  const Odds odds = expected_outcomes(r);
  EXPECT_NEAR(odds.k, 0.6 / 1.35, 1e-12);
  EXPECT_NEAR(odds.hr, 0.1 / 1.35, 1e-12);
  EXPECT_LT(odds.reach, 1.0);
}

TEST(PlateAppearanceDraw, FramingCreditGoesToCatcherAndPitcher) {
  Rng rng = rng_from_seed(11);
  GameState state = game_in_half(rng, 1, kAway);
  GameTeam& home = state.teams[kHome];
  home.lineup[0].hitter.ratings[kCGlove] = 70;  // slot 0 plays C
  // Called after the lineup edit and before the draw, as it is again below when the positions
  // change.
  refresh_fielders(home);
  draw_plate_appearance(state, state.teams[kAway].lineup[3].hitter);
  EXPECT_NEAR(home.batting[0].frm, 0.003161946425260674, 1e-12);
  // With range and arm at 0, framing makes up the whole of the catcher's fielding runs, and the
  // pitcher's def gets the same amount.
  EXPECT_EQ(home.batting[0].fld, home.batting[0].frm);
  EXPECT_EQ(home.pitcher().def, home.batting[0].frm);
  EXPECT_EQ(home.batting[0].range_runs, 0);
  EXPECT_EQ(home.batting[0].arm, 0);

  // Nobody behind the plate: no framing and no credit at all.
  home.lineup[0].position = Position::DesignatedHitter;
  // Slot 8 goes to first base and not to catcher, so that no slot is left at C.
  home.lineup[8].position = Position::FirstBase;
  refresh_fielders(home);
  // The first draw has already left a credit here, so the test needs the value from before the
  // second draw and cannot compare with 0.
  const double before = home.pitcher().def;
  draw_plate_appearance(state, state.teams[kAway].lineup[3].hitter);
  EXPECT_EQ(home.pitcher().def, before);
}

TEST(PlateAppearanceDraw, OverwhelmingWeightsStillLeaveTheBallInPlay) {
  Rng rng = rng_from_seed(3);
  GameState state = game_in_half(rng, 1, kAway);
  Hitter slugger = average_hitter(1, Position::DesignatedHitter, Hand::R);
  slugger.ratings[kContact] = 20;
  slugger.ratings[kPower] = 80;
  slugger.ratings[kEye] = 80;
  PitchingLine& pitcher = state.teams[kHome].pitcher();
  pitcher.pitcher.ratings[kFastball] = 80;
  pitcher.pitcher.ratings[kOffspeed] = 80;
  pitcher.pitcher.ratings[kControl] = 20;
  // One counter per outcome, indexed by the enum's number, so the values of PaOutcome must stay
  // within 0 to 4.
  std::array<int, 5> seen{};
  for (int i = 0; i < 4000; ++i)
    seen[static_cast<size_t>(draw_plate_appearance(state, slugger).outcome)] += 1;
  // k + bb + hbp + hr is about 1.23, so the ball in play keeps a weight of 0.05: about 4%.
  EXPECT_GT(seen[static_cast<size_t>(PaOutcome::BallInPlay)], 100);
  // 0.05 / 1.28 is about 3.9%, or some 156 of 4000 draws; the bounds leave a wide margin on both
  // sides. No pitches are thrown in the loop, so fatigue does not build up and shift the odds.
  EXPECT_LT(seen[static_cast<size_t>(PaOutcome::BallInPlay)], 220);
}

TEST(PlateAppearanceDraw, DrawCountsOfOnePlateAppearance) {
  Rng rng = rng_from_seed(2026);
  GameState state = game_in_half(rng, 1, kAway);
  const Hitter& batter = state.teams[kAway].lineup[0].hitter;
  for (int pa = 0; pa < 50; ++pa) {
    // A copy, because the draw moves rng itself through the state.
    const Rng at_start = rng;
    const PaDraw draw = draw_plate_appearance(state, batter);
    EXPECT_EQ(steps_between(at_start, rng), 1) << "outcome draw of plate appearance " << pa;
    const Rng before_pitches = rng;
    // Copied too; a reference would follow the update and the comparisons below would always fail.
    const PitchingLine line_before = state.teams[kHome].pitcher();
    // The cast relies on PaOutcome and PitchedPlay giving the same number to the same outcome;
    // reordering one enum alone would draw the wrong pitch range.
    const uint32_t pitches = throw_pitches(state, static_cast<PitchedPlay>(draw.outcome));
    EXPECT_EQ(steps_between(before_pitches, rng), 2) << "pitch count of plate appearance " << pa;
    EXPECT_EQ(state.teams[kHome].pitcher().bf, line_before.bf + 1);
    EXPECT_EQ(state.teams[kHome].pitcher().pitches, line_before.pitches + pitches);
    // Nothing resets play_pitches between rounds, so equality with this round's count shows that
    // it is overwritten and not added up.
    EXPECT_EQ(state.play_pitches, pitches);
  }
}

TEST(PlateAppearanceDraw, GoldenSequenceFromAFixedSeed) {
  // Pins the order of draws: any change to it changes every stored game.
  struct Expected {
    PaOutcome outcome;
    uint32_t pitches;
  };
  constexpr PaOutcome K = PaOutcome::Strikeout, B = PaOutcome::BallInPlay;
  const std::vector<Expected> expected = {{B, 5}, {B, 3}, {K, 6}, {B, 1}, {K, 6}, {B, 6},
                                          {B, 4}, {K, 5}, {B, 4}, {B, 3}, {B, 5}, {B, 1}};
  Rng rng = rng_from_seed(2026);
  GameState state = game_in_half(rng, 1, kAway);
  for (size_t i = 0; i < expected.size(); ++i) {
    // The lineup wraps after nine, so the last three entries belong to slots 0 to 2 again.
    const PaDraw draw = draw_plate_appearance(state, state.teams[kAway].lineup[i % 9].hitter);
    const uint32_t pitches = throw_pitches(state, static_cast<PitchedPlay>(draw.outcome));
    EXPECT_EQ(draw.outcome, expected[i].outcome) << "plate appearance " << i;
    EXPECT_EQ(pitches, expected[i].pitches) << "plate appearance " << i;
  }
  // Catches a draw added or dropped anywhere, even after the last outcome. The expected pitch
  // counts above sum to the 49 checked below.
  EXPECT_EQ(rng.state, 0xf32120cfb641f878u);
  EXPECT_EQ(state.teams[kHome].pitcher().bf, 12u);
  EXPECT_EQ(state.teams[kHome].pitcher().pitches, 49u);
}

TEST(PlateAppearanceDraw, PitchCountRanges) {
  struct Case {
    PitchedPlay play;
    uint32_t low, high;
  };
  Rng rng = rng_from_seed(99);
  for (const Case& c : {Case{PitchedPlay::Strikeout, 3, 6}, Case{PitchedPlay::Walk, 4, 7},
                        Case{PitchedPlay::HitByPitch, 1, 4}, Case{PitchedPlay::HomeRun, 1, 6},
                        Case{PitchedPlay::BallInPlay, 1, 6}, Case{PitchedPlay::Bunt, 1, 4}}) {
    // Both start outside any possible count, so the first draw replaces them.
    uint32_t lowest = 100, highest = 0;
    for (int i = 0; i < 400; ++i) {
      const uint32_t n = draw_pitch_count(rng, c.play);
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
    }
    // Checks equality and not just bounds: 400 draws over at most six counts are plenty to reach
    // both ends, and the fixed seed makes the result repeatable.
    EXPECT_EQ(lowest, c.low) << static_cast<int>(c.play);
    EXPECT_EQ(highest, c.high) << static_cast<int>(c.play);
  }
  // base + rng_range_inclusive(0, span - 1) on the same generator.
  Rng a = rng_from_seed(7), b = rng_from_seed(7);
  EXPECT_EQ(draw_pitch_count(a, PitchedPlay::Walk),
            4 + rng_range_inclusive(b, uint32_t{0}, uint32_t{3}));
}

}  // namespace
}  // namespace engine::sim
