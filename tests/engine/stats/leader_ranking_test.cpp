/*
 * Checks how leader lists are ordered, cut to a length and numbered, and how a span of years is
 * written. rank_entries sorts the vector in place and trims it when given a limit; shared_ranks
 * then numbers the entries by position, so it needs them already ranked.
 */
#include "engine/stats/leader_ranking.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::stats {
namespace {

std::vector<std::int64_t> players(const std::vector<RankedEntry>& entries) {
  std::vector<std::int64_t> ids;
  for (const RankedEntry& entry : entries) ids.push_back(entry.player_id);
  return ids;
}

TEST(LeaderRanking, TiesShareARankAndTheNextValueTakesItsPosition) {
  // The two .350 entries share rank 2 and .300 takes rank 4, not 3; among equals the lower player
  // id comes first.
  std::vector<RankedEntry> entries = {
      {.350, 3, 2027}, {.300, 1, 2027}, {.400, 9, 2027}, {.350, 2, 2027}};
  rank_entries(entries, false);
  EXPECT_EQ(players(entries), (std::vector<std::int64_t>{9, 2, 3, 1}));
  EXPECT_EQ(shared_ranks(entries), (std::vector<std::uint64_t>{1, 2, 2, 4}));
}

TEST(LeaderRanking, LowerIsBetterAndTheTopIsSelectedBeforeSorting) {
  std::vector<RankedEntry> entries;
  // Ids go in from high to low, so the ascending ids expected below must come from the tie rule
  // and not from input order.
  for (std::int64_t id = 20; id >= 1; --id) entries.push_back({double(id % 5), id, 2027});
  rank_entries(entries, true, 3);
  // Value 0 belongs to 5, 10, 15 and 20: the three lowest ids.
  EXPECT_EQ(players(entries), (std::vector<std::int64_t>{5, 10, 15}));
  EXPECT_EQ(shared_ranks(entries), (std::vector<std::uint64_t>{1, 1, 1}));
}

TEST(LeaderRanking, TwelveTiedLeadersShowTheTenLowestIds) {
  std::vector<RankedEntry> entries;
  for (std::int64_t id = 12; id >= 1; --id) entries.push_back({5.0, id, 2027});
  entries.push_back({9.0, 40, 2027});
  // Thirteen entries are cut to ten: 40 leads, and players 10, 11 and 12 drop out although they
  // tie with those kept.
  rank_entries(entries, false, 10);
  EXPECT_EQ(players(entries), (std::vector<std::int64_t>{40, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(shared_ranks(entries), (std::vector<std::uint64_t>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST(LeaderRanking, EqualValueAndPlayerFallToTheFirstYearAndNegativesRankLast) {
  std::vector<RankedEntry> entries = {
      {2.0, 4, 2029}, {-1.0, 1, 2027}, {2.0, 4, 2027}, {std::nan(""), 2, 2027}};
  rank_entries(entries, false);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_TRUE(std::isnan(entries[0].value));  // the total order puts NaN above every number
  EXPECT_EQ(entries[1].first_year, 2027);
  EXPECT_EQ(entries[2].first_year, 2029);
  EXPECT_EQ(entries[3].player_id, 1);
}

TEST(LeaderRanking, YearsText) {
  EXPECT_EQ(years_text(2027, 2027), "2027");
  EXPECT_EQ(years_text(2027, 2030), "2027\u201330");
  // Only the last two digits of the end year are written, zero-padded, even across a century.
  EXPECT_EQ(years_text(2099, 2101), "2099\u201301");
}

}  // namespace
}  // namespace engine::stats
