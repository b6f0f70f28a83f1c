// records_before_day and ranks_at_week_start over a few played and unplayed games.
#include "app/results/day_records_store.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

class DayRecords : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 4);
    set_game_row();
    add_game(1, 0, 101, 102, 3, 3, true);                // a tie: the away side wins
    add_game(2, 2, 103, 101, 1, 4);                      // non-conference road win for 101
    add_game(3, 8, 101, 103, 2, 0, true);                // day 8
    add_game(4, 1, 101, 104, 9, 0, true, "conference");  // tournament games never count
    add_game(5, 3, 102, 104);                            // unplayed
  }
};

TEST_F(DayRecords, CountsRegularGamesPlayedBeforeTheDay) {
  const DayStandings before = records_before_day(db(), 2027, 8);
  ASSERT_EQ(before.records.size(), 3u) << "104 has no counted game";
  const auto& r101 = before.records.at(101);
  EXPECT_EQ((std::array{r101.w, r101.l, r101.conf_w, r101.conf_l}), (std::array{1u, 1u, 0u, 1u}));
  const auto& r102 = before.records.at(102);
  EXPECT_EQ((std::array{r102.w, r102.l, r102.conf_w, r102.conf_l}), (std::array{1u, 0u, 1u, 0u}));
  const auto& r103 = before.records.at(103);
  EXPECT_EQ((std::array{r103.w, r103.l, r103.conf_w, r103.conf_l}), (std::array{0u, 1u, 0u, 0u}));
  EXPECT_EQ(before.rpi.size(), 3u);
  EXPECT_EQ(before.ranks.size(), 3u);
  EXPECT_EQ(before.ranks.at(102), 1u);
  EXPECT_FALSE(before.ranks.contains(104));

  EXPECT_EQ(records_before_day(db(), 2027, 9).records.at(101).conf_w, 1u) << "day 8 counts";
  const DayStandings first = records_before_day(db(), 2027, 0);
  EXPECT_TRUE(first.records.empty() && first.rpi.empty() && first.ranks.empty());
}

TEST_F(DayRecords, WeekStartRanksReuseAKnownSnapshotOfTheSameDay) {
  const RankMap known{{999, 1}};
  EXPECT_EQ(ranks_at_week_start(db(), 2027, 2, known, 7), known) << "no read for day 7";
  EXPECT_EQ(ranks_at_week_start(db(), 2027, 2, known, 6), records_before_day(db(), 2027, 7).ranks);
  EXPECT_TRUE(ranks_at_week_start(db(), 2027, 1, known, 6).empty());
  // An outside week works out its day in 64 bits: no wrap to a huge day that counts every game.
  EXPECT_TRUE(
      ranks_at_week_start(db(), 2027, std::numeric_limits<std::int32_t>::min(), known, 0).empty());
  EXPECT_EQ(
      ranks_at_week_start(db(), 2027, std::numeric_limits<std::int32_t>::max(), known, 0).size(),
      4u - 1);
}

}  // namespace
}  // namespace app::results
