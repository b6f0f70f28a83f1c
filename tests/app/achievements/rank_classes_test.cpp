#include "app/achievements/rank_classes.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/achievements/achievement_rows.hpp"

namespace app {
namespace {

using test::signing_sql;

TEST(RankClasses, ScoresDecayWithNationalRank) {
  EXPECT_EQ(achievements::class_points(1), 100.0);
  EXPECT_EQ(achievements::class_points(0), 100.0);  // the exponent never goes below 0
  EXPECT_EQ(achievements::class_points(2), 100.0 * 0.997);
  EXPECT_NEAR(achievements::class_points(101), 100.0 * std::pow(0.997, 100), 1e-9);
}

TEST(RankClasses, RanksEveryProgramByScoreThenLowerId) {
  auto connection = test::make_achievement_save();
  // Program 7: ranks 1 and 300 outscore program 3's rank 2 alone; programs 5 and 4 tie and
  // the lower id goes first; the rest score nothing and follow by id. Unranked and other
  // years' signings don't count.
  connection.exec(signing_sql(100, 7, 2030, "5", "1") + signing_sql(101, 7, 2030, "3", "300") +
                  signing_sql(102, 3, 2030, "4", "2") + signing_sql(103, 5, 2030, "3", "50") +
                  signing_sql(104, 4, 2030, "3", "50") + signing_sql(105, 2, 2030, "5", "NULL") +
                  signing_sql(106, 2, 2029, "5", "1"));
  auto ranks = achievements::rank_classes(connection, 2030);
  std::map<std::int64_t, int> expected{{7, 1}, {3, 2}, {4, 3}, {5, 4},   {1, 5},   {2, 6},
                                       {6, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}};
  EXPECT_EQ(ranks, expected);
}

TEST(RankClasses, EmptyWhenNoSigningIsRanked) {
  auto connection = test::make_achievement_save();
  connection.exec(signing_sql(100, 1, 2030, "5", "NULL"));
  EXPECT_TRUE(achievements::rank_classes(connection, 2030).empty());
  EXPECT_TRUE(achievements::rank_classes(connection, 2031).empty());
}

}  // namespace
}  // namespace app
