#include "engine/season/berth_states.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::season {
namespace {

using S = BerthState;

TEST(BerthStates, ClinchedAliveAndOutForFourPlaces) {
  // 16-4 is reachable by only three others (their 0.8 ceilings tie it): clinched, as are they.
  const std::vector<RaceRecord> three_chasers = {
      {16, 4, 0}, {14, 4, 2}, {14, 4, 2}, {14, 4, 2}, {10, 10, 0}};
  EXPECT_EQ(berth_states(three_chasers, 4),
            (std::vector<S>{S::Clinched, S::Clinched, S::Clinched, S::Clinched, S::Out}));
  // 10-10 with four to play can be caught by four, and only one is sure to finish above it;
  // 0-20 has five sure to finish above it.
  const std::vector<RaceRecord> open_race = {{20, 0, 4},  {10, 10, 4}, {10, 10, 4},
                                             {10, 10, 4}, {10, 10, 4}, {0, 20, 4}};
  EXPECT_EQ(berth_states(open_race, 4),
            (std::vector<S>{S::Clinched, S::Alive, S::Alive, S::Alive, S::Alive, S::Out}));
}

TEST(BerthStates, TiesCountAgainstClinchingAndForStayingAlive) {
  // Two finished programs level at 0.5 racing for one place: neither has clinched, neither is out.
  const std::vector<RaceRecord> level = {{5, 5, 0}, {5, 5, 0}};
  EXPECT_EQ(berth_states(level, 1), (std::vector<S>{S::Alive, S::Alive}));
  // A program without games has both shares 0; a finished 0-10 program is level with it.
  const std::vector<RaceRecord> empty = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}};
  EXPECT_EQ(berth_states(empty, 1), (std::vector<S>{S::Out, S::Out, S::Clinched}));
}

TEST(BerthStates, MorePlacesThanProgramsClinchesEveryone) {
  const std::vector<RaceRecord> records = {{0, 9, 0}, {9, 0, 0}};
  EXPECT_EQ(berth_states(records, 4), (std::vector<S>{S::Clinched, S::Clinched}));
  EXPECT_TRUE(berth_states({}, 4).empty());
}

}  // namespace
}  // namespace engine::season
