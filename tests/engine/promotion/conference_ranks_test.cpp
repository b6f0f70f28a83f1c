/*
 * Checks that conferences are ranked from 1 by mean prestige, with ties settled by abbreviation
 * and then by name.
 */
#include "engine/promotion/conference_ranks.hpp"

#include <gtest/gtest.h>

namespace engine::promotion {
namespace {

TEST(RankConferences, HighestMeanFirstThenAbbreviationThenNameByteForByte) {
  const std::map<std::int64_t, ConferenceName> names = {{1, {"Abc", "One"}},  {2, {"Ab", "Two"}},
                                                        {3, {"ab", "Three"}}, {4, {"Ab", "A"}},
                                                        {5, {"ZZ", "Five"}},  {6, {"QQ", "Six"}}};
  // Each tally is the number of programs and their prestige sum, so {4, 200} is a mean of 50.
  const std::map<std::int64_t, PrestigeTally> tallies = {
      {1, {2, 100}},  // 50
      {2, {4, 200}},  // 50
      {3, {1, 50}},   // 50, lowercase after capitals
      {4, {3, 150}},  // 50, same abbreviation as 2, smaller name
      {5, {1, 51}},   // 51: first whatever its name
      {6, {0, 0}},    // no programs: unranked
  };
  // Among the four at 50, "Ab" comes before the longer "Abc", and both before "ab", because
  // capitals have smaller byte values.
  const std::map<std::int64_t, std::uint32_t> expected = {{5, 1}, {4, 2}, {2, 3}, {1, 4}, {3, 5}};
  EXPECT_EQ(rank_conferences(tallies, names), expected);
}

TEST(RankConferences, AConferenceWithoutANameSortsAsEmptyTexts) {
  // The empty abbreviation sorts before "A", so 9 leads despite its higher id.
  const std::map<std::int64_t, std::uint32_t> expected = {{9, 1}, {1, 2}};
  EXPECT_EQ(rank_conferences({{1, {1, 40}}, {9, {1, 40}}}, {{1, {"A", "A"}}}), expected);
}

}  // namespace
}  // namespace engine::promotion
