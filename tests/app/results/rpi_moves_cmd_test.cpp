// rpi_moves: ranks before and after a week, the record at its end, and who is left out.
#include <gtest/gtest.h>

#include "app/results/day_records_store.hpp"
#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

// Tests rpi_moves against the standings store: the command's ranks for week 2 must match
// records_before_day taken at the week's two edges. The fixture plays two games in week 1 and
// three in week 2, with 105 appearing only in the second, so it has no earlier rank to move from.
class RpiMoves : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 5);
    set_game_row();
    add_game(1, 1, 101, 102, 5, 1);
    add_game(2, 2, 103, 104, 5, 1);
    add_game(3, 8, 104, 101, 3, 0);  // week 2
    add_game(4, 9, 102, 103, 6, 2);
    add_game(5, 10, 105, 101, 2, 1);  // 105's first game
    add_game(6, 12, 102, 105);        // unplayed
  }
};

TEST_F(RpiMoves, WeeksWithoutAPriorWeekAnswerNothing) {
  // Week 1 has nothing before it, and 15 lies past the last week; both give an empty list, not a
  // refusal.
  for (int week : {-1, 0, 1, 15}) EXPECT_EQ(call("rpi_moves", {{"week", week}}), Json::array());
}

TEST_F(RpiMoves, RanksBeforeAndAfterTheWeekInRankOrder) {
  const Json moves = call("rpi_moves", {{"week", 2}});
  // Week 2 covers days 7 to 13, so the cut-offs are day 7 and day 14, each exclusive.
  const DayStandings before = records_before_day(db(), 2027, 7);
  const DayStandings after = records_before_day(db(), 2027, 14);
  ASSERT_EQ(moves.size(), 4u) << "105 first played in week 2";
  std::uint32_t last = 0;
  for (const Json& move : moves) {
    const std::int64_t program = move["program_id"];
    EXPECT_NE(program, 105);
    EXPECT_GT(move["rank"].get<std::uint32_t>(), last);
    last = move["rank"];
    EXPECT_EQ(move["rank"], after.ranks.at(program));
    EXPECT_EQ(move["prior"], before.ranks.at(program));
    EXPECT_EQ(move["school"], "School " + std::to_string(program));
  }
  // Sorted keys would put "l" first, so this shows that fields keep the order they were written
  // in.
  const Json& first = moves[0];
  EXPECT_EQ(std::vector<std::string>({first.begin().key(), std::next(first.begin(), 5).key()}),
            (std::vector<std::string>{"program_id", "prior"}));
  for (const Json& move : moves) {
    if (move["program_id"] != 101) continue;
    EXPECT_EQ((std::array{move["w"], move["l"]}), (std::array<Json, 2>{1, 2}))
        << "the week's games count";
  }
}

}  // namespace
}  // namespace app::results
