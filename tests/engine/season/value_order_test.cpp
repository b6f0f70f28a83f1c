/*
 * Pins the order in which ids are ranked by a value: the greater value first, then the lower id.
 * Each test hands a small map and a list of ids to one of the sorting functions and compares the
 * whole result, so a change in any tie-break shows.
 */
#include "engine/season/value_order.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::season {
namespace {

using Ids = std::vector<std::int64_t>;

TEST(ValueOrder, GreaterValueFirstThenLowerIdMissingCountsZero) {
  const ValueMap values = {{1, 0.5}, {2, 0.7}, {3, 0.5}, {4, -0.0}, {5, 0.0}, {6, -0.1}};
  Ids ids = {6, 5, 4, 3, 2, 1, 9};
  sort_by_value(ids, values);
  // 9 has no value: 0, level with +0.0 (5) and above -0.0 (4).
  EXPECT_EQ(ids, (Ids{2, 1, 3, 5, 9, 4, 6}));
  EXPECT_TRUE(compare_rpi(values, 1, 3));
  EXPECT_FALSE(compare_rpi(values, 3, 1));
  // An id never comes before itself, as a standard sort requires of its comparison.
  EXPECT_FALSE(compare_rpi(values, 1, 1));
}

TEST(ValueOrder, SortByRpiIsTheSameOrder) {
  const ValueMap rpi = {{10, 0.6}, {11, 0.6}, {12, 0.61}};
  Ids ids = {11, 10, 12};
  sort_by_rpi(ids, rpi);
  EXPECT_EQ(ids, (Ids{12, 10, 11}));
}

TEST(ValueOrder, SortIdsByValueTakesTheGivenIdsFirst) {
  const ValueMap values = {{1, 0.9}, {2, 0.8}, {3, 0.7}, {4, 0.6}, {5, 0.5}, {6, 0.4}};
  struct Case {
    const char* name;
    Ids given;
    std::size_t n;
    Ids expected;
  };
  // Given ids keep their places even against better ones: with {6, 5} and four places, 3 and 4
  // stay out although their values are greater. Ten places with seven ids in all give a list of
  // seven.
  const Case cases[] = {
      {"no ids: the best of the map", {}, 3, {1, 2, 3}},
      {"more ids than places: the best of them, whatever the map holds", {6, 5, 4}, 2, {4, 5}},
      {"the rest filled from the map, the whole in value order", {6, 5}, 4, {1, 2, 5, 6}},
      {"an id without a value comes after every positive value", {9}, 3, {1, 2, 9}},
      {"too few programs in all", {9}, 10, {1, 2, 3, 4, 5, 6, 9}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sort_ids_by_value(c.given, values, c.n), c.expected) << c.name;
  EXPECT_EQ(sort_ids_by_value({3}, {}, 4), (Ids{3}));
}

TEST(ValueOrder, ScoresDescendingThenLowerId) {
  std::vector<std::pair<std::int64_t, double>> scores = {{4, 1.0}, {2, 3.5}, {3, 1.0}, {1, 0.0}};
  sort_scores_desc(scores);
  EXPECT_EQ(scores,
            (std::vector<std::pair<std::int64_t, double>>{{2, 3.5}, {3, 1.0}, {4, 1.0}, {1, 0.0}}));
}

}  // namespace
}  // namespace engine::season
