#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/sim/staff_order.hpp"
#include "engine/sim/weekly_starts.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_pitcher;

TEST(StaffScores, ListedBonusAndReadiness) {
  Pitcher starter = average_pitcher(1, Position::StartingPitcher);
  EXPECT_NEAR(start_score(starter), 53, 1e-12);
  EXPECT_NEAR(relief_score(starter), 50, 1e-12);
  EXPECT_NEAR(relief_value(average_pitcher(2, Position::ReliefPitcher)), 50, 1e-12);
  EXPECT_NEAR(relief_score(average_pitcher(2, Position::ReliefPitcher)), 53, 1e-12);

  // Readiness 60: stamina counts 0.76 of itself and the pitches lose 6 points; iq does not.
  starter.readiness.percent = 60;
  EXPECT_NEAR(start_score(starter),
              (8 * 50 * 0.76 + 33 * 44 + 19 * 44 + 26 * 44 + 14 * 50) / 100.0 + 3, 1e-12);
  EXPECT_NEAR(relief_value(starter),
              (3 * 50 * 0.76 + 33 * 44 + 19 * 44 + 30 * 44 + 15 * 50) / 100.0, 1e-12);
}

TEST(StaffOrder, RankingByRoleIgnoresReadinessAndKeepsTies) {
  std::vector<Pitcher> staff = {
      average_pitcher(1, Position::ReliefPitcher), average_pitcher(2, Position::StartingPitcher),
      average_pitcher(3, Position::ReliefPitcher), average_pitcher(4, Position::StartingPitcher)};
  staff[3].ratings[kStamina] = 75;  // worth 2 points as a starter, 0.75 as a reliever
  staff[3].readiness.percent = 0;   // readiness plays no part
  EXPECT_EQ(rank_for_position(staff, Position::StartingPitcher), (std::vector<size_t>{3, 1, 0, 2}));
  EXPECT_EQ(rank_for_position(staff, Position::ReliefPitcher), (std::vector<size_t>{0, 2, 3, 1}));
}

TEST(StaffOrder, RotationByStartScoreBullpenAvailableFirst) {
  std::vector<Pitcher> staff = {
      average_pitcher(1, Position::ReliefPitcher), average_pitcher(2, Position::ReliefPitcher),
      average_pitcher(3, Position::StartingPitcher), average_pitcher(4, Position::ReliefPitcher)};
  staff[1].ratings[kControl] = 80;  // the best reliever, but not available today
  staff[1].readiness.relief_available = false;
  staff[3].readiness.percent = 80;  // available, tired

  std::vector<size_t> pen = {0, 1, 2, 3};
  order_bullpen(pen, staff);
  EXPECT_EQ(pen, (std::vector<size_t>{0, 3, 2, 1}));

  std::vector<size_t> rotation = {0, 1, 2, 3};
  order_rotation(rotation, staff);
  EXPECT_EQ(rotation, (std::vector<size_t>{1, 2, 0, 3}));
}

TEST(WeeklyStarts, ThresholdZeroPlaysEveryGameAndRestLinesCost) {
  const WeeklyStartsTable& table = weekly_starts_table();
  for (size_t p = 0; p < table.size(); ++p) {
    EXPECT_EQ(table[p][0], 4.0) << "position " << p;
    for (double games : table[p]) {
      EXPECT_GE(games, 0.0);
      EXPECT_LE(games, 4.0);
    }
  }
  // A catcher who only plays fully fresh misses games; so does a DH after two days in a row.
  EXPECT_LT(table[0][100], 4.0);
  EXPECT_LT(table[8][100], 4.0);
  // Catching tires more than hitting only.
  EXPECT_LT(table[0][90], table[8][90]);
  // Pinned from the fixed fatigue streams (runs 0-31): counts out of 128 games.
  EXPECT_EQ(table[0][85], 359 / 128.0);
  EXPECT_EQ(table[3][93], 471 / 128.0);
  EXPECT_EQ(table[8][100], 3.0);
}

TEST(WeeklyStarts, ComputedOnceAndShared) {
  std::vector<const WeeklyStartsTable*> seen(4, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = &weekly_starts_table(); });
  for (std::thread& t : threads) t.join();
  for (const WeeklyStartsTable* table : seen) EXPECT_EQ(table, &weekly_starts_table());
  EXPECT_EQ(*seen[0], build_weekly_starts_table());
}

}  // namespace
}  // namespace engine::sim
