// Which programs stand ahead of a program in one recruit's race, on given interest values.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/recruiting/leader_score.hpp"

namespace engine::recruiting {
namespace {

constexpr std::int64_t kSeed = 42;
constexpr std::int64_t kRecruit = 500;

// Programs keep the order of the given ids, so index i in programs_ahead and in the interest
// values means program_ids[i]. The single recruit is at index 0.
RecruitingSnapshot race(std::vector<std::int64_t> program_ids) {
  RecruitingSnapshot snapshot;
  snapshot.seed = kSeed;
  for (std::int64_t id : program_ids) {
    SnapshotProgram program;
    program.id = id;
    snapshot.programs.push_back(program);
  }
  SnapshotRecruit recruit;
  recruit.id = kRecruit;
  snapshot.recruits.push_back(recruit);
  return snapshot;
}

// At interest 0 what tells programs apart is the hash part of the score, so comparing two of these
// values predicts their order at any equal interest.
std::int64_t tie_break(std::int64_t program_id) {
  return leader_score(kSeed, kRecruit, program_id, 0);
}

// The interest values are all different, so the hash decides nothing. The result is in index
// order, not by score: for program 2, at 40, it is 0, 1, 3 although program 1 leads with 70.
TEST(ProgramsAhead, OnlyStrictlyHigherScoresInIndexOrder) {
  const RecruitingSnapshot snapshot = race({1, 2, 3, 4});
  const std::vector<std::int32_t> interest = {50, 70, 40, 60};
  EXPECT_EQ(programs_ahead(snapshot, 0, 0, interest), (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(programs_ahead(snapshot, 0, 1, interest), (std::vector<std::size_t>{}));
  EXPECT_EQ(programs_ahead(snapshot, 0, 2, interest), (std::vector<std::size_t>{0, 1, 3}));
}

TEST(ProgramsAhead, EqualInterestIsSplitByTheHashAndAnEqualScoreIsNotAhead) {
  // Two programs whose tie-break hashes agree have equal scores at equal interest.
  std::optional<std::pair<std::int64_t, std::int64_t>> twins;
  // Searches the pairs of ids below 400 for a collision and stops at the first one. The assertion
  // after it guards the dereferences of twins.
  for (std::int64_t a = 1; a < 400 && !twins; ++a)
    for (std::int64_t b = a + 1; b < 400 && !twins; ++b)
      if (tie_break(a) == tie_break(b)) twins = {a, b};
  ASSERT_TRUE(twins);
  const RecruitingSnapshot snapshot = race({twins->first, twins->second});
  EXPECT_TRUE(programs_ahead(snapshot, 0, 0, std::vector<std::int32_t>{9, 9}).empty());
  EXPECT_TRUE(programs_ahead(snapshot, 0, 1, std::vector<std::int32_t>{9, 9}).empty());
  // One point of interest is enough to put a twin ahead, since their hash parts are equal.
  EXPECT_EQ(programs_ahead(snapshot, 0, 0, std::vector<std::int32_t>{9, 10}),
            (std::vector<std::size_t>{1}));

  // The expected sizes come from the hashes themselves instead of fixed numbers. Ids 1 and 2 must
  // differ in hash, as exactly one of them is expected to see the other ahead.
  const RecruitingSnapshot split = race({1, 2});
  const bool second_wins_ties = tie_break(2) > tie_break(1);
  EXPECT_EQ(programs_ahead(split, 0, 0, std::vector<std::int32_t>{9, 9}).size(),
            second_wins_ties ? 1u : 0u);
  EXPECT_EQ(programs_ahead(split, 0, 1, std::vector<std::int32_t>{9, 9}).size(),
            second_wins_ties ? 0u : 1u);
}

}  // namespace
}  // namespace engine::recruiting
