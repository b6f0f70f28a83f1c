// The span's lines of one conference: which games count (home and away sides, the span's days,
// the regular season of the year) and how lines are summed per player and program.
#include "app/results/week_lines_store.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

class WeekLines : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 4);
    add_conference(2, 2);
    set_game_row("regular_season", 101);
    for (league::Id player : {1, 2, 3, 4, 5}) {
      const league::Id program = player == 3 ? 201 : 101;
      build().add(lineup::testing::rated_player(player, program, "SS", "R", 500, "rostered"));
    }
    add_game(1, 1, 101, 201);                               // conference program at home
    add_game(2, 3, 201, 102);                               // and away
    add_game(3, 5, 103, 104);                               // both sides of the conference
    add_game(4, 6, 104, 101);                               // the moved player's other program
    add_game(5, 7, 101, 102);                               // the day after the span
    add_game(6, 2, 101, 102, {}, {}, false, "conference");  // not the regular season
    build().add(league::Game{.id = 7, .year = 2026, .day = 1, .home_id = 101, .away_id = 102});
  }

  // A batting line with `pa` plate appearances and a pitching line with `pa` outs.
  void add_lines(league::Id game, league::Id player, league::Id program, std::int64_t pa) {
    build().add(league::BattingLine{
        .game_id = game, .player_id = player, .program_id = program, .pa = pa, .ab = pa});
    build().add(league::PitchingLine{
        .game_id = game, .player_id = player, .program_id = program, .outs = pa});
  }
};

TEST_F(WeekLines, SumTheConferencesSidesOfTheSpansRegularGames) {
  // Powers of two, so each sum names the games it took.
  add_lines(1, 1, 101, 1);
  add_lines(5, 1, 101, 2);
  add_lines(6, 1, 101, 4);
  add_lines(7, 1, 101, 8);
  add_lines(2, 2, 102, 16);
  add_lines(1, 3, 201, 32);  // the other conference's side of a counted game
  add_lines(2, 3, 201, 64);
  add_lines(3, 4, 103, 128);
  add_lines(3, 5, 104, 256);
  add_lines(4, 5, 101, 512);
  add_lines(4, 2, 104, 1024);

  using Row = std::tuple<std::int64_t, std::int64_t, std::uint32_t, std::string>;
  const std::vector<Row> expected = {{1, 101, 1, "School 101"},    {2, 102, 16, "School 102"},
                                     {2, 104, 1024, "School 104"}, {4, 103, 128, "School 103"},
                                     {5, 101, 512, "School 101"},  {5, 104, 256, "School 104"}};
  std::vector<Row> batting, pitching;
  for (const WeekHitter& h : load_week_batting(db(), 2027, 1, 0, 7))
    batting.emplace_back(h.player_id, h.program_id, h.pa, h.school);
  for (const WeekPitcher& p : load_week_pitching(db(), 2027, 1, 0, 7)) {
    pitching.emplace_back(p.player_id, p.program_id, p.outs, p.school);
    EXPECT_EQ(p.games, 1u) << p.player_id;
  }
  EXPECT_EQ(batting, expected);
  EXPECT_EQ(pitching, expected);

  const auto other = load_week_batting(db(), 2027, 2, 0, 7);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].pa, 96u);
}

}  // namespace
}  // namespace app::results
