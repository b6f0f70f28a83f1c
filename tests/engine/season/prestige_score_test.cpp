/*
 * Checks the prestige score at both ends of the standing range, the bonus for each finish, and one
 * point in between.
 */
#include "engine/season/prestige_score.hpp"

#include <gtest/gtest.h>

namespace engine::season {
namespace {

using history::Finish;

TEST(PrestigeScore, StandingAndFinishBonus) {
  const struct {
    Finish finish;
    double x;
    double score;
  } cases[] = {
      {Finish::None, 1.0, 90},     {Finish::None, 0.0, 15},       {Finish::Super, 1.0, 98},
      {Finish::Champion, 1.0, 99}, {Finish::Conference, 0.0, 15}, {Finish::Regional, 0.0, 19},
      {Finish::Cws, 0.0, 29},      {Finish::Finals, 0.0, 33},     {Finish::Champion, 0.0, 39},
      {Finish::None, 1.7, 90},     {Finish::None, -0.3, 15},
  };
  // Super adds 8 to 90, but Champion's 24, seen as 15 to 39, stops at 99.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(prestige_score(c.finish, c.x), c.score)
        << static_cast<int>(c.finish) << " at " << c.x;
  // A straight line from 15 to 90 would give 52.5 here, so the curve runs well below it.
  EXPECT_NEAR(prestige_score(Finish::None, 0.5), 36.54, 0.005);
}

}  // namespace
}  // namespace engine::season
