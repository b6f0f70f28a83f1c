/*
 * Checks how a recruit class is sized, starred and drawn. The size follows from the open roster
 * spots, stars are shared out by place, and scores decide who holds which place. The final tests
 * draw whole classes from the world tables and check that these rules hold together and that the
 * same seed and year repeat the class.
 */
#include "engine/recruiting/recruit_class.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/world/data.hpp"

namespace engine::recruiting {
namespace {

// Loaded on first use and then shared by the tests that draw classes, so the data is read once per
// run.
const world::WorldData& tables() {
  static const world::WorldData data = world::load_world_data();
  return data;
}

// 2 spots give 2.5, so 3, and 2790 give 3487.5, so 3488. A negative number of open spots yields an
// empty class instead of wrapping round in the unsigned size.
TEST(RecruitClassSize, IsAQuarterMoreThanTheOpenSpotsRoundedHalfUp) {
  for (const auto& [open, size] : std::vector<std::pair<std::int64_t, std::size_t>>{
           {0, 0}, {-4, 0}, {1, 1}, {2, 3}, {3, 4}, {10, 13}, {2790, 3488}}) {
    EXPECT_EQ(recruit_class_size(open), size) << open << " open spots";
  }
}

// Stars by place as runs: {stars, how many places}.
std::vector<std::uint8_t> runs(std::initializer_list<std::pair<std::uint8_t, std::size_t>> parts) {
  std::vector<std::uint8_t> stars;
  for (const auto& [value, count] : parts) stars.insert(stars.end(), count, value);
  return stars;
}

// The bands end at rounded cumulative shares of 3, 12, 35 and 70 percent. For 10 places these are
// 0, 1, 4 and 7, so there is no five-star, then 1, 3 and 3 places, and the last 3 get one star.
// Rounding each band on its own could miss the total.
TEST(StarsByPlace, FollowTheRoundedShareOfEachBand) {
  EXPECT_EQ(stars_by_place(100), runs({{5, 3}, {4, 9}, {3, 23}, {2, 35}, {1, 30}}));
  EXPECT_EQ(stars_by_place(10), runs({{4, 1}, {3, 3}, {2, 3}, {1, 3}}));
  EXPECT_EQ(stars_by_place(2), runs({{3, 1}, {1, 1}}));  // R(0.7) = 1, R(1.4) = 1
  EXPECT_TRUE(stars_by_place(0).empty());
}

// The result is indexed by draw order, not by rank, so each star value stays with its recruit.
TEST(StarsByScore, RankHighestFirstAndKeepDrawOrderOnEqualScores) {
  EXPECT_EQ(stars_by_score(std::vector<double>{5.0, 5.0}), (std::vector<std::uint8_t>{3, 1}));
  EXPECT_EQ(stars_by_score(std::vector<double>{1.0, 9.0}), (std::vector<std::uint8_t>{1, 3}));
  // Ten recruits scored 0..9 in draw order: the last drawn is the best.
  std::vector<double> scores;
  for (int i = 0; i < 10; ++i) scores.push_back(i);
  EXPECT_EQ(stars_by_score(scores), (std::vector<std::uint8_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4}));
}

TEST(DrawRecruitClass, GivesEachRecruitHisPositionsSetAndTheClassYear) {
  const auto recruits = draw_recruit_class(tables(), 42, 2030, 60);
  ASSERT_EQ(recruits.size(), 60u);
  std::array<int, 6> by_stars{};
  for (const ClassRecruit& r : recruits) {
    EXPECT_EQ(r.player.hs_class, 2030);
    EXPECT_EQ(r.player.ratings.size(), rating_count(r.player.position));
    // These bounds must hold before the stars are used as an index into the six counters, of which
    // slot 0 stays zero.
    ASSERT_GE(r.stars, 1);
    ASSERT_LE(r.stars, 5);
    ++by_stars[r.stars];
  }
  // 60 recruits: R(1.8) = 2 five-stars, then 7 - 2, 21 - 7, 42 - 21 and the rest.
  EXPECT_EQ(by_stars, (std::array<int, 6>{0, 18, 21, 14, 5, 2}));
}

TEST(DrawRecruitClass, DependsOnlyOnSeedAndYear) {
  const auto a = draw_recruit_class(tables(), 42, 2030, 20);
  const auto b = draw_recruit_class(tables(), 42, 2030, 20);
  const auto other_year = draw_recruit_class(tables(), 42, 2031, 20);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].player.ratings, b[i].player.ratings);
    EXPECT_EQ(a[i].player.last_name, b[i].player.last_name);
    EXPECT_EQ(a[i].stars, b[i].stars);
  }
  // One differing recruit is enough, because single recruits could match by chance across two
  // years.
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i)
    differs |= a[i].player.ratings != other_year[i].player.ratings;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine::recruiting
