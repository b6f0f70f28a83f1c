/*
 * Checks how preseason rows are built from team units and prestige, and how they are then sorted
 * by score.
 */
#include "engine/season/preseason_ranking.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::season {
namespace {

using projection::TeamUnits;

// Takes the rows by value, so the caller's vector keeps its order while the copy is sorted.
std::vector<std::int64_t> order(std::vector<PreseasonRow> rows) {
  sort_preseason_rows(rows);
  std::vector<std::int64_t> ids;
  for (const auto& row : rows) ids.push_back(row.program_id);
  return ids;
}

TEST(PreseasonRanking, PowerIsTheTeamStrengthAndPrestigeOnlyOrders) {
  const std::map<std::int64_t, TeamUnits> units = {
      {1, {50, 50, 50, 50}}, {2, {50, 50, 50, 50}}, {3, {60, 40, 55, 45}}};
  const std::map<std::int64_t, std::int64_t> prestige = {{1, 40}, {2, 65}};  // 3 has no entry
  const auto rows = ranking_rows(units, prestige);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].power, 50.0);
  EXPECT_EQ(rows[1].power, 50.0);  // the same power stored for both
  // Both scores fit a shift of 0.04 per prestige point away from 50: 40 gives -0.4 and 65 gives
  // +0.6.
  EXPECT_DOUBLE_EQ(rows[0].score, 50 - 0.4);
  EXPECT_DOUBLE_EQ(rows[1].score, 50 + 0.6);
  EXPECT_EQ(rows[2].power, projection::team_strength(units.at(3)));
  // Without a prestige entry there is no shift, so the score is the power itself.
  EXPECT_EQ(rows[2].score, rows[2].power);
  EXPECT_EQ(rows[2].units, units.at(3));
  EXPECT_EQ(order(rows), (std::vector<std::int64_t>{3, 2, 1}));
}

TEST(PreseasonRanking, EqualScoresGoToTheLowerId) {
  // Program 6 has the highest power, 52, yet lands between 4 and 9: power does not break a tie in
  // score.
  std::vector<PreseasonRow> rows = {
      {9, {}, 50, 51.5}, {4, {}, 50, 51.5}, {6, {}, 52, 51.5}, {2, {}, 40, 40}};
  EXPECT_EQ(order(rows), (std::vector<std::int64_t>{4, 6, 9, 2}));
}

}  // namespace
}  // namespace engine::season
