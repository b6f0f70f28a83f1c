/*
 * Checks what a team and a game look like before the first pitch. build_game_team turns a Side
 * into the running record of a team: the starter's pitch limit, one batting line for each slot,
 * and the catcher's values. new_game_state builds on two such sides and a generator.
 */
#include <gtest/gtest.h>

#include "engine/internal_error.hpp"
#include "engine/sim/game_state.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_side;

// The limits fit (stamina + 45) * (0.4 + 0.6 * readiness / 100): 100 * 0.7 = 70 at half readiness,
// 65 * 0.4 = 26 at none.
TEST(BuildGameTeam, StarterPitchLimitFromReadinessAndStamina) {
  struct Case {
    uint8_t readiness;
    double stamina;
    uint32_t limit;
  };
  for (const Case& c :
       {Case{100, 55, 100}, Case{50, 55, 70}, Case{0, 20, 26}, Case{100, 80, 125}}) {
    Side side = average_side(1);
    side.starter.readiness.percent = c.readiness;
    side.starter.ratings[kStamina] = c.stamina;
    const GameTeam team = build_game_team(side);
    ASSERT_EQ(team.pitching.size(), 1u);
    EXPECT_EQ(team.pitching[0].limit, c.limit) << int(c.readiness) << "/" << c.stamina;
    EXPECT_TRUE(team.pitching[0].started);
    EXPECT_FALSE(team.pitching[0].from_bullpen);
    EXPECT_EQ(team.pitching[0].player_id, side.starter.id);
  }
}

TEST(BuildGameTeam, OpensNineLinesInBattingOrder) {
  const Side side = average_side(10);
  const GameTeam team = build_game_team(side);
  ASSERT_EQ(team.batting.size(), 9u);
  for (size_t slot = 0; slot < 9; ++slot) {
    EXPECT_EQ(team.batting[slot].player_id, side.lineup[slot].hitter.id);
    EXPECT_EQ(team.batting[slot].position, side.lineup[slot].position);
    EXPECT_FALSE(team.batting[slot].entered);
    // Slot and line numbers agree at the start, and the two tables map each way between them.
    EXPECT_EQ(team.line_slot[slot], slot);
    EXPECT_EQ(team.slot_line[slot], slot);
  }
  EXPECT_EQ(team.pen_used, std::vector<bool>(2, false));
  EXPECT_TRUE(team.bench_used.empty());
  EXPECT_TRUE(team.innings.empty());
  EXPECT_EQ(team.up, 0u);
}

// Both values count tens of points from 50: an arm of 65 gives 1.5 and a glove of 70 gives 2.0.
TEST(BuildGameTeam, CatcherValuesFromWhoeverPlaysCatcher) {
  Side side = average_side(1);
  ASSERT_EQ(side.lineup[0].position, Position::C);
  side.lineup[0].hitter.ratings[kArm] = 65;
  side.lineup[0].hitter.ratings[kCGlove] = 70;
  GameTeam team = build_game_team(side);
  EXPECT_DOUBLE_EQ(team.catcher_arm, 1.5);
  EXPECT_DOUBLE_EQ(team.catcher_glove, 2.0);

  // A listed shortstop behind the plate loses eight points of glove.
  side.lineup[0].hitter.listed = Position::Shortstop;
  // Back at 50, the glove shows the penalty alone: 42 is eight points under 50, hence -0.8. The
  // arm is not affected.
  side.lineup[0].hitter.ratings[kCGlove] = 50;
  team = build_game_team(side);
  EXPECT_DOUBLE_EQ(team.catcher_glove, -0.8);
  EXPECT_DOUBLE_EQ(team.catcher_arm, 1.5);

  // With nobody at catcher, both values are 0.
  side.lineup[0].position = Position::DesignatedHitter;
  side.lineup[8].position = Position::FirstBase;
  team = build_game_team(side);
  EXPECT_EQ(team.catcher_arm, 0);
  EXPECT_EQ(team.catcher_glove, 0);
}

TEST(BuildGameTeam, LineupOtherThanNineIsAnInternalFailure) {
  // One too few and one too many. FAIL leaves the test at once, so it is reached only if nothing
  // was thrown.
  for (size_t size : {8u, 10u}) {
    Side side = average_side(1);
    side.lineup.resize(size, side.lineup[0]);
    try {
      build_game_team(side);
      FAIL() << size << " hitters were accepted";
    } catch (const InternalError& error) {
      EXPECT_STREQ(error.what(), "lineup needs nine");
    }
  }
}

TEST(NewGameState, StartsAtTheFirstPitch) {
  Rng rng = rng_from_seed(5);
  const GameState state = new_game_state(average_side(1), average_side(201), true, rng);
  EXPECT_EQ(state.inning, 1u);
  EXPECT_EQ(state.batting, kAway);
  EXPECT_EQ(state.outs, 0);
  EXPECT_FALSE(state.over);
  EXPECT_TRUE(state.run_rule);
  // The state keeps the generator's address, not a copy, so the generator must outlive it.
  EXPECT_EQ(state.rng, &rng);
  EXPECT_FALSE(state.user_side);
  EXPECT_FALSE(state.lead_change);
  EXPECT_EQ(state.teams[kHome].batting[0].player_id, 201);
}

}  // namespace
}  // namespace engine::sim
