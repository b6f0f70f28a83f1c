/*
 * Checks the order of recruits within a class, nationally and per position: stars first, then the
 * ranking score built on the hashed public overall, then the lower id. Ranks start at 1 and are
 * returned in input order, one for each recruit. Overalls at the ends of the scale have a known
 * public overall, which lets the tests force ties or clear gaps whatever the seed.
 */
#include "engine/recruiting/recruit_rankings.hpp"

#include <gtest/gtest.h>

#include "engine/recruiting/scouting.hpp"

namespace engine::recruiting {
namespace {

constexpr std::uint64_t kSeed = 99;

// Sets just the fields that ranking depends on here; the others keep their defaults.
SnapshotRecruit recruit(std::int64_t id, std::uint8_t stars, Position position,
                        std::int32_t overall) {
  SnapshotRecruit r;
  r.id = id;
  r.stars = stars;
  r.position = position;
  r.overall = overall;
  return r;
}

TEST(RankingScore, IsTwiceThePublicOverallPlusTen) {
  for (std::int32_t overall : {20, 45, 80}) {
    const SnapshotRecruit r = recruit(17, 3, Position::C, overall);
    EXPECT_EQ(ranking_score(kSeed, r), 2 * public_overall(kSeed, 17, overall) + 10);
  }
  // A fixed number beside the formula: the public overall of 20 is certain, so 2 x 20 + 10 = 50
  // also holds without calling public_overall.
  EXPECT_EQ(ranking_score(kSeed, recruit(17, 3, Position::C, 20)), 50);
}

TEST(RecruitRankings, StarsComeFirstThenScoreThenId) {
  // Overall 20 always has public overall 20 (score 50), so ties on score are certain.
  const std::vector<SnapshotRecruit> recruits = {
      recruit(10, 2, Position::StartingPitcher, 20),
      recruit(11, 4, Position::C, 20),
      recruit(12, 2, Position::C, 20),
      recruit(13, 4, Position::StartingPitcher, 20),
      recruit(14, 5, Position::StartingPitcher, 20),
  };
  const RecruitRankings ranks = recruit_rankings(kSeed, recruits);
  // National order by id is 14, 11, 13, 10, 12. Recruit 11 precedes 13 and 10 precedes 12 by the
  // lower id, and writing the ranks back in input order gives 4, 2, 5, 3, 1.
  EXPECT_EQ(ranks.national_rank, (std::vector<std::uint32_t>{4, 2, 5, 3, 1}));
  // Position ranks count only recruits of the same position: the starting pitchers rank 14, 13, 10
  // and the catchers 11, 12.
  EXPECT_EQ(ranks.position_rank, (std::vector<std::uint32_t>{3, 1, 2, 2, 1}));
}

// The better recruit has the higher id and comes second in the input, so neither of those orders
// could produce the expected ranks.
TEST(RecruitRankings, AHigherScoreRanksFirstAmongEqualStars) {
  // Overall 80 always has public overall 70 (score 150), overall 20 always 20 (score 50).
  const std::vector<SnapshotRecruit> recruits = {recruit(1, 3, Position::ReliefPitcher, 20),
                                                 recruit(2, 3, Position::ReliefPitcher, 80)};
  const RecruitRankings ranks = recruit_rankings(kSeed, recruits);
  EXPECT_EQ(ranks.national_rank, (std::vector<std::uint32_t>{2, 1}));
  EXPECT_EQ(ranks.position_rank, (std::vector<std::uint32_t>{2, 1}));
}

TEST(RecruitRankings, AnEmptyClassHasNoRanks) {
  const RecruitRankings ranks = recruit_rankings(kSeed, {});
  EXPECT_TRUE(ranks.national_rank.empty());
  EXPECT_TRUE(ranks.position_rank.empty());
}

}  // namespace
}  // namespace engine::recruiting
