/*
 * Checks the blurred view of a recruit's abilities: ranges five values wide around the overall and
 * the ratings, plus a single public overall. The blur comes from a hash of seed and recruit id,
 * not from a generator, so repeated calls agree and nothing has to be stored. Tests reach the
 * extremes by searching for ids with a chosen hash remainder. The last test covers the ordering of
 * distance records.
 */
#include "engine/recruiting/scouting.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/internal_error.hpp"
#include "engine/recruiting/key_hash.hpp"

namespace engine::recruiting {
namespace {

constexpr std::uint64_t kSeed = 20270101;

// The first recruit id whose public-overall hash leaves `remainder` mod 11.
std::int64_t id_with_remainder(std::uint64_t remainder) {
  // The search has no upper limit, so the remainder must lie between 0 and 10. The hash inputs
  // must match those behind public_overall, or the ids found would not give the extremes the tests
  // expect.
  for (std::int64_t id = 1;; ++id)
    if (key_hash(kSeed, kTagScouting, 1, static_cast<std::uint64_t>(id)) % 11 == remainder)
      return id;
}

// Remainders 0 and 10 are the two ends of the blur. At overall 80 the range still ends at 80 while
// the public value drops to 70; at 20 both are held at the bottom of the scale.
TEST(ScoutingView, OverallRangeAtTheEndsOfTheScale) {
  const std::vector<std::int32_t> ratings = {80, 80, 80, 80, 80, 20, 20, 80};
  const ScoutingView top = scouting_view(kSeed, id_with_remainder(0), 80, ratings);
  EXPECT_EQ(top.ovr, (RatingRange{76, 80}));
  EXPECT_EQ(public_overall(kSeed, id_with_remainder(0), 80), 70);

  const ScoutingView bottom = scouting_view(kSeed, id_with_remainder(10), 20, ratings);
  EXPECT_EQ(bottom.ovr, (RatingRange{20, 24}));
  EXPECT_EQ(public_overall(kSeed, id_with_remainder(10), 20), 20);
}

TEST(ScoutingView, RatingRangesShiftWithTheOverallAndStayOnTheScale) {
  // Overall 80 with remainder 0 gives lo 76: every rating shifts by -4.
  const std::vector<std::int32_t> ratings = {80, 78, 50, 24, 20};
  const ScoutingView view = scouting_view(kSeed, id_with_remainder(0), 80, ratings);
  // The last rating would start at 20 - 4 = 16 and is held at 20. Its upper end moves along, so
  // the range keeps its width and equals that of rating 24.
  const std::vector<RatingRange> expected = {{76, 80}, {74, 78}, {46, 50}, {20, 24}, {20, 24}};
  EXPECT_EQ(view.ratings, expected);
}

// Covers each overall from 20 to 80 with 40 ids. The public value must not exceed the start of the
// range, or the two together would reveal more than the range alone.
TEST(ScoutingView, EveryRangeHoldsTheTrueOverallAndNeverStartsBelowThePublicOne) {
  const std::vector<std::int32_t> ratings = {20, 45, 80, 76, 33};
  for (std::int32_t overall = 20; overall <= 80; ++overall) {
    for (std::int64_t id = 1; id <= 40; ++id) {
      const ScoutingView view = scouting_view(kSeed, id, overall, ratings);
      const std::int32_t seen = public_overall(kSeed, id, overall);
      EXPECT_LE(seen, overall);
      EXPECT_GE(view.ovr.lo, seen);
      EXPECT_LE(view.ovr.lo, overall);
      EXPECT_GE(view.ovr.hi, overall);
      EXPECT_EQ(view.ovr.hi, view.ovr.lo + 4);
      for (const RatingRange& range : view.ratings) {
        EXPECT_GE(range.lo, 20);
        EXPECT_LE(range.hi, 80);
        EXPECT_EQ(range.hi, range.lo + 4);
      }
    }
  }
}

TEST(ScoutingView, IsTheSameOnEveryCall) {
  const std::vector<std::int32_t> ratings = {55, 60, 42, 70, 61, 30, 30, 58};
  const ScoutingView first = scouting_view(kSeed, 314, 57, ratings);
  const ScoutingView again = scouting_view(kSeed, 314, 57, ratings);
  EXPECT_EQ(first.ovr, again.ovr);
  EXPECT_EQ(first.ratings, again.ratings);
}

// 19 and 81 are the first values outside the scale at either end; they are rejected, not clamped.
TEST(ScoutingView, AnOverallOffTheScaleIsAnInternalFailure) {
  EXPECT_THROW(scouting_view(kSeed, 1, 19, {}), InternalError);
  EXPECT_THROW(scouting_view(kSeed, 1, 81, {}), InternalError);
}

// Negative zero comes before positive zero despite its larger key, 7 against 0, so miles follow a
// total order in which the two zeros differ, and NaN goes last. Without a defined place for NaN,
// the comparison would break the ordering a sort requires.
TEST(SortRecruitRefs, OrdersByMilesThenKeyThenIdAndKeepsEqualRecordsInPlace) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<DistanceRecord> records = {
      {5, 100.0, 2}, {4, 100.0, 1}, {3, 100.0, 1}, {2, 50.5, 9},
      {1, nan, 0},   {6, -0.0, 7},  {7, 0.0, 0},   {3, 100.0, 1},
  };
  std::vector<const DistanceRecord*> refs;
  for (const DistanceRecord& record : records) refs.push_back(&record);
  sort_recruit_refs(refs);
  // Comparing pointers tells the equal records 2 and 7 apart, which shows that the sort is stable.
  const std::vector<const DistanceRecord*> expected = {&records[5], &records[6], &records[3],
                                                       &records[2], &records[7], &records[1],
                                                       &records[0], &records[4]};
  EXPECT_EQ(refs, expected);
}

}  // namespace
}  // namespace engine::recruiting
