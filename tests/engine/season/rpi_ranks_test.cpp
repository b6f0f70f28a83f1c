/*
 * Checks that programs with games get ranks 1, 2, 3 and so on by falling RPI, with ties split by
 * id.
 */
#include "engine/season/rpi_ranks.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::season {
namespace {

void add_game(std::vector<TeamGame>& games, std::int64_t home, std::int64_t away, bool home_won) {
  games.push_back({home, away, home_won, true});
  games.push_back({away, home, !home_won, false});
}

TEST(RpiRanks, EmptyListGivesNoRanks) { EXPECT_TRUE(rpi_ranks({}).empty()); }

TEST(RpiRanks, EqualRpiIsSplitBySmallerIdWithoutGaps) {
  std::vector<TeamGame> games;
  add_game(games, 5, 6, true);  // 5 beats 6
  add_game(games, 3, 4, true);  // 3 beats 4: the same RPI as 5 and 6
  // The winners tie and so do the losers, yet no rank is shared or skipped: 3 takes 1 and 5 takes
  // 2, then 4 and 6 follow.
  const std::map<std::int64_t, std::uint32_t> want{{3, 1}, {5, 2}, {4, 3}, {6, 4}};
  EXPECT_EQ(rpi_ranks(games), want);

  // The order of the entries does not matter.
  std::vector<TeamGame> reversed(games.rbegin(), games.rend());
  EXPECT_EQ(rpi_ranks(reversed), want);
}

TEST(RpiRanks, RanksFollowRpiAndLeaveOutProgramsWithoutGames) {
  std::vector<TeamGame> games;
  add_game(games, 1, 2, true);
  add_game(games, 1, 3, true);
  add_game(games, 3, 2, true);  // 1 unbeaten, 3 one win, 2 winless
  const auto ranks = rpi_ranks(games);
  // By the formula worked out in rpi_test.cpp the indexes are 0.625 for 1, 0.5 for 3 and 0.375 for
  // 2.
  EXPECT_EQ(ranks, (std::map<std::int64_t, std::uint32_t>{{1, 1}, {3, 2}, {2, 3}}));
  EXPECT_FALSE(ranks.contains(4));
}

}  // namespace
}  // namespace engine::season
