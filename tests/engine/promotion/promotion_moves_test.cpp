/*
 * Checks the swaps between neighbouring tiers and the ordered lists they start from. tier_lists
 * turns conference finishes into one list per tier, best first; promotion_moves then sends the end
 * of each list down and the start of the next one up.
 */
#include "engine/promotion/promotion_moves.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace engine::promotion {
namespace {

using Tiers = std::vector<std::vector<std::int64_t>>;

std::vector<std::int64_t> ids(std::int64_t first, std::size_t count) {
  std::vector<std::int64_t> list(count);
  std::iota(list.begin(), list.end(), first);
  return list;
}

TEST(PromotionMoves, TenTiersOfTenWithThreeMoves) {
  Tiers tiers;
  for (std::int64_t t = 0; t < 10; ++t) tiers.push_back(ids(t * 10 + 1, 10));
  const std::vector<TierMove> moves = promotion_moves(tiers, 3);
  // Nine boundaries with three moves each way make 54.
  ASSERT_EQ(moves.size(), 54u);
  // The first boundary: 8, 9, 10 down in list order, then 11, 12, 13 up.
  const std::vector<TierMove> first = {{8, 0, 1},  {9, 0, 1},  {10, 0, 1},
                                       {11, 1, 0}, {12, 1, 0}, {13, 1, 0}};
  EXPECT_EQ(std::vector<TierMove>(moves.begin(), moves.begin() + 6), first);
  // Each boundary fills six entries, so the ninth starts at 8 x 6 = 48.
  EXPECT_EQ(moves[48], (TierMove{88, 8, 9}));
  EXPECT_EQ(moves[53], (TierMove{93, 9, 8}));
  for (const TierMove& move : moves) {
    if (move.from == 0) {
      EXPECT_EQ(move.to, 1u) << "the top tier only loses downward";
    }
    if (move.from == 9) {
      EXPECT_EQ(move.to, 8u) << "the bottom tier only loses upward";
    }
    // Adding on either side avoids subtracting from an unsigned tier 0.
    EXPECT_EQ(move.to + 1 == move.from || move.from + 1 == move.to, true);
  }
}

TEST(PromotionMoves, KIsLimitedByHalfOfEitherTier) {
  // k is the smallest of the rule and half of each tier, rounded down: 7 allows 3, 5 allows 2, 1
  // allows none.
  const struct {
    std::size_t upper, lower, count, k;
  } cases[] = {{10, 7, 3, 3}, {5, 10, 3, 2}, {10, 10, 0, 0},
               {10, 1, 3, 0}, {10, 0, 3, 0}, {10, 10, 2, 2}};
  for (const auto& c : cases) {
    const Tiers tiers = {ids(1, c.upper), ids(100, c.lower)};
    EXPECT_EQ(promotion_moves(tiers, c.count).size(), 2 * c.k)
        << c.upper << " over " << c.lower << " rule " << c.count;
  }
  EXPECT_TRUE(promotion_moves({ids(1, 10)}, 3).empty()) << "one tier moves nobody";
}

TEST(PromotionMoves, ATierOfSixBetweenTwoSwapsAllItsPrograms) {
  const Tiers tiers = {ids(1, 10), ids(21, 6), ids(31, 10)};
  int arrived = 0;
  std::vector<std::int64_t> left;
  for (const TierMove& move : promotion_moves(tiers, 3)) {
    if (move.to == 1) ++arrived;
    if (move.from == 1) left.push_back(move.program_id);
  }
  EXPECT_EQ(arrived, 6);
  // The upper boundary comes first: 21 to 23 go up, then 24 to 26 go down, and nobody is picked
  // twice.
  EXPECT_EQ(left, (std::vector<std::int64_t>{21, 22, 23, 24, 25, 26}));
}

TEST(TierLists, LadderOrderConferencePlaceThenProgramId) {
  const std::map<std::int64_t, std::vector<Finisher>> rows = {
      {7, {{2, 70}, {1, 72}, {2, 71}}},
      {5, {{3, 50}, {1, 51}}},
      {9, {{1, 90}}},  // outside the ladder
  };
  // Conference 8 has no rows but keeps its place as an empty tier, so tier numbers still match the
  // ladder.
  const std::vector<std::int64_t> ladder = {5, 7, 8};
  const Tiers expected = {{51, 50}, {72, 70, 71}, {}};
  EXPECT_EQ(tier_lists(ladder, rows), expected);
}

}  // namespace
}  // namespace engine::promotion
