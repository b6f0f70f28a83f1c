/*
 * Checks the ratings fitted to game scores, first on one or two games worked by hand, then on 400
 * drawn games, where sums over the whole league must hold whatever the scores. The last test
 * compares two programs with identical schedules. Each test builds its own list of games and reads
 * the result by program id, so no state carries over.
 */
#include "engine/season/power.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/season/drawn_games.hpp"

namespace engine::season {
namespace {

TEST(Power, NoGamesGiveNoRatings) { EXPECT_TRUE(power_ratings({}).empty()); }

TEST(Power, OneGameSplitsTheMarginIntoOffence) {
  // The mean score is 4 runs: program 1 scored one above it and program 2 one below. The offences
  // take up the whole margin, which leaves both defences at 0.
  const std::vector<PowerGame> games = {{1, 2, 5, 3}};
  const auto power = power_ratings(games);
  ASSERT_EQ(power.size(), 2u);
  const TeamPower& home = power.at(1);
  const TeamPower& away = power.at(2);
  EXPECT_DOUBLE_EQ(home.off, 1.0);
  EXPECT_DOUBLE_EQ(away.off, -1.0);
  EXPECT_DOUBLE_EQ(home.def, 0.0);
  EXPECT_DOUBLE_EQ(away.def, 0.0);
  EXPECT_DOUBLE_EQ(home.rating, 1.0);
  EXPECT_DOUBLE_EQ(away.rating, -1.0);
  // With a single meeting the schedule is just the other program, so sos must equal that rating
  // exactly.
  EXPECT_EQ(home.sos, away.rating);
  EXPECT_EQ(away.sos, home.rating);
  // The scores fit the ratings exactly, yet the spread stays one run.
  EXPECT_DOUBLE_EQ(home.expected_wins, 1.0 / (1.0 + std::exp(-1.702 * 2.0)));
  // The rating gaps are +2 and -2, and the logistic values of opposite gaps add up to 1.
  EXPECT_NEAR(home.expected_wins + away.expected_wins, 1.0, 1e-15);
}

TEST(Power, EvenPairsExpectHalfAWinAGame) {
  // Each program wins 5-3 at home, so both score 8 and allow 8. A rating gap of 0 gives 0.5
  // expected wins a game, 1.0 over the two.
  const std::vector<PowerGame> games = {{1, 2, 5, 3}, {2, 1, 5, 3}};
  const auto power = power_ratings(games);
  EXPECT_DOUBLE_EQ(power.at(1).rating, 0.0);
  EXPECT_DOUBLE_EQ(power.at(1).expected_wins, 1.0);
  EXPECT_DOUBLE_EQ(power.at(2).expected_wins, 1.0);
}

TEST(Power, RatingsAverageZeroAndEachGameAddsOneExpectedWin) {
  std::vector<PowerGame> games;
  // The size check below needs all 20 ids to turn up in the draw, so a much smaller count could
  // break it.
  for (const auto& g : test::drawn_games(11, 20, 400))
    games.push_back({g.home, g.away, g.home_runs, g.away_runs});
  const auto power = power_ratings(games);
  ASSERT_EQ(power.size(), 20u);
  double off = 0, def = 0, expected = 0;
  for (const auto& [id, p] : power) {
    off += p.off;
    def += p.def;
    expected += p.expected_wins;
    EXPECT_EQ(p.rating, p.off + p.def);
  }
  EXPECT_NEAR(off, 0.0, 1e-9);
  EXPECT_NEAR(def, 0.0, 1e-9);
  // The two sides of a game share one expected win, so 400 games must add up to 400.
  EXPECT_NEAR(expected, static_cast<double>(games.size()), 1e-9);

  // Strength of schedule is the opponents' mean rating, once per meeting.
  std::map<std::int64_t, std::pair<double, int>> faced;
  // Adding once per game, not once per opponent, makes a repeated opponent weigh more in the mean.
  for (const PowerGame& g : games) {
    faced[g.home_id].first += power.at(g.away_id).rating;
    faced[g.away_id].first += power.at(g.home_id).rating;
    ++faced[g.home_id].second;
    ++faced[g.away_id].second;
  }
  for (const auto& [id, sum] : faced)
    EXPECT_NEAR(power.at(id).sos, sum.first / sum.second, 1e-12) << id;
}

TEST(Power, AProgramThatScoresMoreRatesHigherOnOffence) {
  // 1 and 2 each play 3 home and away; 1 scores 8 where 2 scores 4, both allow 4.
  std::vector<PowerGame> games;
  for (std::int64_t opponent : {3, 4}) {
    games.push_back({1, opponent, 8, 4});
    games.push_back({opponent, 1, 4, 8});
    games.push_back({2, opponent, 4, 4});
    games.push_back({opponent, 2, 4, 4});
  }
  const auto power = power_ratings(games);
  EXPECT_GT(power.at(1).off, power.at(2).off);
  // Both met 3 and 4 equally often, so the opponents' defences cancel and the gap is 8 - 4 runs.
  EXPECT_NEAR(power.at(1).off - power.at(2).off, 4.0, 1e-6);
  EXPECT_GT(power.at(1).expected_wins, power.at(2).expected_wins);
}

}  // namespace
}  // namespace engine::season
