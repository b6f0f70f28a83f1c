/*
 * Fixes the rest rules by worked numbers: how far a pitcher has recovered from recent pitches, how
 * worn a hitter is by recent appearances, and how one appearance's fatigue is drawn. The first two
 * groups pass a short history and a day and compare the result, so only the distance between the
 * days matters. The fatigue test repeats the random draw itself, which ties the result to the seed
 * and ids.
 */
#include "engine/sim/readiness.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/rng.hpp"
#include "engine/sim/condition.hpp"

namespace engine::sim {
namespace {

TEST(Readiness, NoHistoryIsFullyRested) {
  const Readiness r = compute_readiness({}, 40, 50);
  EXPECT_EQ(r, Readiness{});
  EXPECT_EQ(r.percent, 100);
  EXPECT_TRUE(r.start_available);
  EXPECT_TRUE(r.relief_available);
}

TEST(Readiness, RecoveryAfterHundredPitches) {
  // The yesterday formula in the next test gives 1.4 x 100 - 33 = 107, so day 11 is held at 0
  // instead of going negative. Each further day takes off 27: loads of 80, 53 and 26 leave 20, 47
  // and 74.
  const std::vector<PitchCount> history = {{10, 100}};
  const std::vector<uint8_t> expected = {0, 20, 47, 74, 100};  // days 11..15
  for (size_t i = 0; i < expected.size(); ++i) {
    const int32_t day = 11 + static_cast<int32_t>(i);
    const Readiness r = readiness_on_day(history, day, 50);
    EXPECT_EQ(r.percent, expected[i]) << "day " << day;
    EXPECT_EQ(r.relief_available, expected[i] >= 75) << "day " << day;
    EXPECT_EQ(r.start_available, expected[i] >= 85) << "day " << day;
  }
  // On the day of the outing both roles are closed. Day 14 reaches only 74, one short of the
  // relief mark, so relief has to wait for day 15 just as a start does.
  const Readiness on_the_day = compute_readiness(history, 10, 50);
  EXPECT_TRUE(on_the_day.pitched_today);
  EXPECT_FALSE(on_the_day.start_available);
  EXPECT_FALSE(on_the_day.relief_available);
  EXPECT_EQ(on_the_day.pitches_7_days, 100u);
  EXPECT_EQ(on_the_day.start_ready_in, 5);
  EXPECT_EQ(on_the_day.relief_ready_in, 5);
}

TEST(Readiness, ReadyMarksAreInclusive) {
  // Stamina 50, pitched yesterday: load = 1.4 x pitches - 33.
  struct Case {
    uint32_t pitches;
    uint8_t percent;
    bool start, relief;
  };
  // The fraction is dropped: 34 pitches load 14.6 and leave 85.4, counted as 85, while 41 pitches
  // load 24.4 and leave 75.6, counted as 75 and not 76.
  for (const Case& c : {Case{34, 85, true, true}, Case{35, 84, false, true},
                        Case{41, 75, false, true}, Case{42, 74, false, false}}) {
    const std::vector<PitchCount> history = {{19, c.pitches}};
    const Readiness r = readiness_on_day(history, 20, 50);
    EXPECT_EQ(r.percent, c.percent) << c.pitches;
    EXPECT_EQ(r.start_available, c.start) << c.pitches;
    EXPECT_EQ(r.relief_available, c.relief) << c.pitches;
    EXPECT_EQ(r.consecutive_days, 1);
  }
}

TEST(Readiness, ThreeStraightDaysBlockBothRoles) {
  // 84 would pass the relief mark of 75, so it is the streak itself that closes relief. One day
  // off breaks the streak, hence ready in 1.
  const std::vector<PitchCount> history = {{17, 1}, {18, 1}, {19, 1}};
  const Readiness r = compute_readiness(history, 20, 50);
  EXPECT_EQ(r.consecutive_days, 3);
  EXPECT_EQ(r.percent, 84);  // 16 points for the streak, no load left
  EXPECT_FALSE(r.start_available);
  EXPECT_FALSE(r.relief_available);
  EXPECT_EQ(r.relief_ready_in, 1);
}

TEST(Readiness, OldAndLightLoadsCostNothingAndStaminaIsClamped) {
  const std::vector<PitchCount> light = {{17, 10}};
  EXPECT_EQ(readiness_on_day(light, 20, 50).percent, 100);
  EXPECT_EQ(readiness_on_day(light, 20, 50).pitches_7_days, 10u);
  const std::vector<PitchCount> old = {{13, 120}};
  EXPECT_EQ(readiness_on_day(old, 20, 50).pitches_7_days, 0u);

  const std::vector<PitchCount> heavy = {{10, 100}};
  // Stamina 5 acts as 20 and 95 as 80; the last check shows that stamina matters between those
  // limits.
  EXPECT_EQ(readiness_on_day(heavy, 13, 5), readiness_on_day(heavy, 13, 20));
  EXPECT_EQ(readiness_on_day(heavy, 13, 95), readiness_on_day(heavy, 13, 80));
  EXPECT_LT(readiness_on_day(heavy, 13, 20).percent, readiness_on_day(heavy, 13, 80).percent);
}

TEST(Readiness, LaterAppearancesDoNotCountAndPitchesSaturate) {
  const std::vector<PitchCount> future = {{21, 90}};
  EXPECT_EQ(compute_readiness(future, 20, 50), Readiness{});

  // Plain uint32_t addition would wrap the sum of these two to the maximum minus 11.
  const uint32_t big = std::numeric_limits<uint32_t>::max() - 5;
  const std::vector<PitchCount> huge = {{18, big}, {19, big}};
  EXPECT_EQ(readiness_on_day(huge, 20, 50).pitches_7_days, std::numeric_limits<uint32_t>::max());
}

TEST(HitterCondition, WorkedExamples) {
  struct Case {
    const char* what;
    std::vector<Appearance> history;
    uint8_t condition;
  };
  // The rows with fatigue 50 isolate the streak: 2, 4 and 6 days cost 5, 15 and 25, which is 5 for
  // each day after the first, and the gap on day 18 breaks it. The last row must stop at 0 because
  // condition is an unsigned byte.
  const std::vector<Case> cases = {
      {"nothing", {}, 100},
      {"catcher started yesterday", {{19, 100, Position::C, true}}, 82},
      {"catcher came in yesterday", {{19, 100, Position::C, false}}, 100},
      {"designated hitter started yesterday", {{19, 150, Position::DesignatedHitter, true}}, 100},
      {"unknown position weighs like the DH", {{20, 150, std::nullopt, true}}, 91},
      {"shortstop today", {{20, 100, Position::Shortstop, true}}, 88},
      {"a week ago", {{13, 150, Position::C, true}}, 100},
      {"tomorrow", {{21, 150, Position::C, true}}, 100},
      {"two straight days",
       {{18, 50, Position::DesignatedHitter, true}, {19, 50, Position::DesignatedHitter, true}},
       95},
      {"yesterday and three days ago",
       {{17, 50, Position::DesignatedHitter, true}, {19, 50, Position::DesignatedHitter, true}},
       100},
      {"four straight days",
       {{16, 50, Position::DesignatedHitter, true},
        {17, 50, Position::DesignatedHitter, true},
        {18, 50, Position::DesignatedHitter, true},
        {19, 50, Position::DesignatedHitter, true}},
       85},
      {"six straight days",
       {{14, 50, Position::DesignatedHitter, true},
        {15, 50, Position::DesignatedHitter, true},
        {16, 50, Position::DesignatedHitter, true},
        {17, 50, Position::DesignatedHitter, true},
        {18, 50, Position::DesignatedHitter, true},
        {19, 50, Position::DesignatedHitter, true}},
       75},
      {"worn to nothing",
       {{20, 150, Position::C, true}, {20, 150, Position::C, true}, {20, 150, Position::C, true}},
       0},
  };
  for (const Case& c : cases) EXPECT_EQ(hitter_condition(c.history, 20), c.condition) << c.what;
}

TEST(AppearanceFatigue, DrawnOnceFromTheGameAndPlayerStream) {
  const Appearance a = appearance_fatigue(12, Position::C, false, 777, 31, 4001);
  EXPECT_EQ(a, appearance_fatigue(12, Position::C, false, 777, 31, 4001));
  EXPECT_EQ(a.day, 12);
  EXPECT_EQ(a.position, Position::C);
  EXPECT_FALSE(a.started);

  // Game id first, then player id; the draw is 0..100 on top of 50.
  Rng rng = derive_stream(777, kTagFatigue, {31, 4001});
  EXPECT_EQ(a.fatigue, 50 + rng_range_inclusive(rng, int32_t{0}, int32_t{100}));
  int distinct = 0;
  // Counts the players whose fatigue differs from player 4001's, not distinct values among the 40.
  // With 101 possible values a chance match is rare, so a low count would mean the player id
  // hardly affects the draw.
  for (int64_t player = 1; player <= 40; ++player) {
    const uint8_t f = appearance_fatigue(12, Position::C, true, 777, 31, player).fatigue;
    EXPECT_GE(f, 50);
    EXPECT_LE(f, 150);
    distinct += f != a.fatigue;
  }
  EXPECT_GT(distinct, 30);
}

}  // namespace
}  // namespace engine::sim
