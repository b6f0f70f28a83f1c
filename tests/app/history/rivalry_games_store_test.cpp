/*
 * Checks how one year's games are loaded for the rivalry views: innings read from the linescore,
 * the stage and flags of each game, and each conference's first and second. The loading tests
 * write season rows, and games where needed, into a small league, then read one year back through
 * load_rivalry_games. Season rows supply the finishes and conference ranks, while the games supply
 * the results.
 */
#include "app/history/rivalry_games_store.hpp"

#include <gtest/gtest.h>

#include "tests/app/history/history_league.hpp"

namespace app::history {
namespace {

using engine::history::Finish;
namespace league = test::league;

// The row before the bar is the away side's, and its entries are counted, not its runs. In the
// third case it has nine entries against the home side's eight and gives 9; with no linescore at
// all the answer is also 9.
TEST(RivalryGames, CountsInningsFromTheAwayRowOfTheLinescore) {
  const std::vector<std::pair<std::optional<std::string>, std::uint32_t>> cases = {
      {std::nullopt, 9},
      {"0,0,0,0,0,0,0,0,1,0|0,0,0,0,0,0,0,0,1,1", 10},
      {"0,0,0,0,0,0,0,0,0|0,0,0,0,0,0,0,0", 9},
      {"1|2", 1},
  };
  for (const auto& [linescore, innings] : cases)
    EXPECT_EQ(linescore_innings(linescore), innings) << linescore.value_or("NULL");
}

// The flag for a regional pair needs both sides to have finished at regional or beyond: game 2
// joins 10 (regional) and 20 (super) and has it, game 1 joins 10 and 11 (conference) and does not.
TEST(RivalryGames, FlagsEliminationsAndRegionalPairsOfThePlayedGames) {
  test::HistoryLeague h;
  // 21 has no season row this year.
  h.builder.add(
      {league::Season{.program_id = 10, .year = 2027, .conf_rank = 1, .finish = "regional"},
       league::Season{.program_id = 11, .year = 2027, .conf_rank = 2, .finish = "conference"},
       league::Season{.program_id = 20, .year = 2027, .conf_rank = 1, .finish = "super"}});
  // Empty runs stand for a game not yet played. The year defaults to 2027, the one loaded, and
  // only game 8 sets another.
  auto game = [&](league::Id id, std::int64_t day, const char* stage, league::Id home,
                  league::Id away, std::optional<std::int64_t> home_runs,
                  std::optional<std::int64_t> away_runs, std::int64_t year = 2027) {
    h.builder.add(league::Game{.id = id,
                               .year = year,
                               .day = day,
                               .stage = std::string(stage),
                               .home_id = home,
                               .away_id = away,
                               .home_runs = home_runs,
                               .away_runs = away_runs});
  };
  game(1, 1, "regular", 10, 11, 3, 2);
  game(2, 2, "regular", 10, 20, 1, 0);
  game(3, 5, "conference", 11, 10, 4, 3);  // 10 loses but plays on in a regional
  game(4, 6, "conference", 20, 21, 5, 1);  // 21 loses without a season row
  game(5, 10, "regional", 20, 10, 2, 2);   // a tie: the home side loses, its last game
  game(6, 8, "conference", 20, 11, 6, 0);  // 11's last game
  game(7, 12, "regional", 10, 20, std::nullopt, std::nullopt);  // never played
  game(8, 3, "regular", 10, 11, 9, 0, 2028);

  const RivalryYear year = load_rivalry_games(h.db, 2027);
  struct Expected {
    std::int64_t home;
    Finish stage;
    bool eliminated;
    bool both_regional;
  };
  // In order of day, not of id: games 1, 2, 3, 4, 6, 5. Game 7 has no runs and game 8 belongs to
  // 2028, so neither appears, and game 7's later day does not stop game 5 from being an
  // elimination.
  const std::vector<Expected> expected = {
      {10, Finish::None, false, false},       {10, Finish::None, false, true},
      {11, Finish::Conference, false, false}, {20, Finish::Conference, false, false},
      {20, Finish::Conference, true, false},  {20, Finish::Regional, true, true}};
  // Stops the test on a wrong count, as the loop indexes the loaded games by the expected ones.
  ASSERT_EQ(year.games.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& g = year.games[i];
    EXPECT_EQ(g.home_id, expected[i].home) << i;
    EXPECT_EQ(g.stage_finish, expected[i].stage) << i;
    EXPECT_EQ(g.eliminated, expected[i].eliminated) << i;
    EXPECT_EQ(g.both_regional, expected[i].both_regional) << i;
    EXPECT_EQ(g.innings, 9u) << i;
    EXPECT_EQ(g.year, 2027);
  }
  // Conference 1 has its first and second; conference 2 only a first.
  EXPECT_EQ(year.top_two, (std::vector<engine::history::ConferenceTopTwo>{{2027, 10, 11}}));
}

// With 10 and 11 both ranked first, 21 as second has no single partner. Its row's own conference
// matters too: counted in conference 2, it would stand second to 20 and the list would not be
// empty.
TEST(RivalryGames, ATieForFirstGivesNoTopTwo) {
  test::HistoryLeague h;
  h.builder.add({league::Season{.program_id = 10, .year = 2027, .conf_rank = 1},
                 league::Season{.program_id = 11, .year = 2027, .conf_rank = 1},
                 // Played in conference 1 that year, though program 21 sits in conference 2 now.
                 league::Season{.program_id = 21, .year = 2027, .conf_rank = 2, .conference_id = 1},
                 league::Season{.program_id = 20, .year = 2027, .conf_rank = 1}});
  EXPECT_TRUE(load_rivalry_games(h.db, 2027).top_two.empty());
}

}  // namespace
}  // namespace app::history
