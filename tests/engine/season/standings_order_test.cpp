/*
 * Checks the order of conference standings: conference percentage, then overall percentage if the
 * flag is set, then RPI, then the lower id.
 */
#include "engine/season/standings_order.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::season {
namespace {

using Ids = std::vector<std::int64_t>;

// Sorts a copy of the ids. The tests feed them in different starting orders, so the result cannot
// come from the input order.
Ids sorted(Ids ids, const std::map<std::int64_t, TeamRecord>& records, const ValueMap& rpi,
           bool overall) {
  sort_conference_standings(ids, StandingKeys{records, rpi, overall});
  return ids;
}

TEST(StandingsOrder, OverallPercentageCountsOnlyWithoutPromotion) {
  // Level in conference play; 1 is better overall, 2 has the better RPI.
  const std::map<std::int64_t, TeamRecord> records = {{1, {30, 10, 10, 5}}, {2, {20, 20, 10, 5}}};
  const ValueMap rpi = {{1, 0.50}, {2, 0.55}};
  EXPECT_EQ(sorted({2, 1}, records, rpi, true), (Ids{1, 2}));
  EXPECT_EQ(sorted({1, 2}, records, rpi, false), (Ids{2, 1}));
}

TEST(StandingsOrder, ConferencePercentageComesFirst) {
  // 7-3 beats 6-4 in conference play, although 1 is far ahead overall and 2 has no RPI at all.
  const std::map<std::int64_t, TeamRecord> records = {{1, {40, 5, 6, 4}}, {2, {10, 30, 7, 3}}};
  EXPECT_EQ(sorted({1, 2}, records, {{1, 0.9}}, true), (Ids{2, 1}));
}

TEST(StandingsOrder, MissingRecordsAndValuesCountAsZeros) {
  // 3 has no conference games (percentage 0, not an error); 4 has no games and no RPI.
  const std::map<std::int64_t, TeamRecord> records = {{1, {5, 5, 1, 1}}, {3, {10, 0, 0, 0}}};
  const ValueMap rpi = {{1, 0.4}, {3, 0.6}};
  // 1 leads with 0.5 in conference play; 3 and 4 both have 0 there, and 3's 10-0 overall puts it
  // ahead.
  EXPECT_EQ(sorted({4, 3, 1}, records, rpi, true), (Ids{1, 3, 4}));
  EXPECT_EQ(winning_percentage(TeamRecord{}), 0.0);
  EXPECT_EQ(conference_percentage(TeamRecord{3, 1, 0, 0}), 0.0);
}

TEST(StandingsOrder, FullTiesFallToTheLowerId) {
  const std::map<std::int64_t, TeamRecord> records = {
      {7, {5, 5, 2, 2}}, {3, {5, 5, 2, 2}}, {5, {5, 5, 2, 2}}};
  const ValueMap rpi = {{7, 0.5}, {3, 0.5}, {5, 0.5}};
  EXPECT_EQ(sorted({7, 5, 3}, records, rpi, true), (Ids{3, 5, 7}));
  EXPECT_EQ(sorted({3, 7, 5}, records, rpi, false), (Ids{3, 5, 7}));
  // A program must not sort before itself, or the comparison would not be a valid strict ordering.
  EXPECT_FALSE(compare_standing(StandingKeys{records, rpi, true}, 5, 5));
}

}  // namespace
}  // namespace engine::season
