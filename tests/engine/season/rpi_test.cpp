/*
 * Checks the RPI and its two opponent parts, OWP and OOWP, on small hand-worked schedules and
 * against a slow second computation. A game is held as two entries, one from each side, and
 * add_game writes both. The slow version regroups the entries by program and rescans opponents'
 * records, so it shares no shortcuts with the code under test. The two are compared for exact
 * equality, which makes the order of floating-point operations part of what is checked.
 */
#include "engine/season/rpi.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/internal_error.hpp"
#include "tests/engine/season/drawn_games.hpp"

namespace engine::season {
namespace {

// Both entries of a game won by `winner`.
void add_game(std::vector<TeamGame>& games, std::int64_t home, std::int64_t away, bool home_won) {
  games.push_back({home, away, home_won, true});
  games.push_back({away, home, !home_won, false});
}

// The index computed the long way: every opponent's record rescanned for every entry.
std::map<std::int64_t, RpiParts> rescanned_rpi(const std::vector<TeamGame>& games) {
  std::map<std::int64_t, std::vector<TeamGame>> by_program;
  for (const TeamGame& g : games) by_program[g.program_id].push_back(g);
  // Winning percentage of x over the games not played against t, unweighted by place. With no such
  // games it is 0, which also avoids dividing by zero.
  auto without = [&](std::int64_t x, std::int64_t t) {
    int wins = 0;
    int count = 0;
    for (const TeamGame& g : by_program.at(x))
      if (g.opponent_id != t) {
        ++count;
        wins += g.won ? 1 : 0;
      }
    return count == 0 ? 0.0 : static_cast<double>(wins) / count;
  };
  std::map<std::int64_t, double> owp;
  for (const auto& [t, entries] : by_program) {
    double sum = 0;
    // Adds one term per entry, so an opponent met three times counts three times in the mean.
    for (const TeamGame& g : entries) sum += without(g.opponent_id, t);
    owp[t] = sum / static_cast<double>(entries.size());
  }
  // A second pass is needed because OOWP reads the OWP of opponents, which must all be known
  // first.
  std::map<std::int64_t, RpiParts> result;
  for (const auto& [t, entries] : by_program) {
    double won = 0, all = 0, oowp = 0;
    for (const TeamGame& g : entries) {
      // A home win or a road loss weighs 0.6, a road win or a home loss 1.4. A road win plus a
      // road loss gives 1.4 / 2.0 = 0.7.
      const double weight = g.won == g.home ? 0.6 : 1.4;
      if (g.won) won += weight;
      all += weight;
      oowp += owp.at(g.opponent_id);
    }
    oowp /= static_cast<double>(entries.size());
    // The brackets fix the order of the additions. Regrouping them could change the last bit and
    // fail the exact comparison.
    result[t] = {(0.25 * (won / all) + 0.5 * owp[t]) + 0.25 * oowp, owp[t], oowp};
  }
  return result;
}

TEST(Rpi, TwoProgramsThatPlayedOnlyEachOther) {
  std::vector<TeamGame> games;
  add_game(games, 1, 2, true);
  const auto parts = rpi_components(games);
  ASSERT_EQ(parts.size(), 2u);
  // The winner's percentage is 0.6 / 0.6 = 1, worth 0.25. Neither opponent has another game, so
  // both other parts are 0.
  EXPECT_EQ(parts.at(1).rpi, 0.25);
  EXPECT_EQ(parts.at(2).rpi, 0.0);
  for (std::int64_t id : {1, 2}) {
    EXPECT_EQ(parts.at(id).owp, 0.0);
    EXPECT_EQ(parts.at(id).oowp, 0.0);
  }
}

TEST(Rpi, ARoadWinAndARoadLossWeighToSevenTenths) {
  // Program 1 wins at 2 and loses at 3; 2 and 3 played no one else, so OWP(1) = 0 and
  // OOWP(1) = (0 + 1) / 2: the index is 0.25 * 0.7 + 0.25 * 0.5.
  std::vector<TeamGame> games;
  add_game(games, 2, 1, false);
  add_game(games, 3, 1, true);
  const RpiParts one = rpi_components(games).at(1);
  EXPECT_EQ(one.owp, 0.0);
  EXPECT_EQ(one.oowp, 0.5);
  EXPECT_DOUBLE_EQ(one.rpi, 0.3);
}

TEST(Rpi, WinningPercentageWeighsRoadWinsAndHomeLossesMore) {
  // Against opponents without other games OWP and OOWP vanish, leaving 0.25 WP.
  struct Case {
    const char* name;
    std::vector<std::pair<bool, bool>> home_and_won;
    double wp;
  };
  const Case cases[] = {
      {"every game won at home", {{true, true}, {true, true}}, 1.0},
      {"every game lost", {{true, false}, {false, false}}, 0.0},
      {"a road win and a home loss", {{false, true}, {true, false}}, 0.5},
      {"a home win and a road win", {{true, true}, {false, true}}, 1.0},
  };
  for (const Case& c : cases) {
    std::vector<TeamGame> games;
    // A fresh opponent for each game leaves that opponent with no game except the one against
    // program 1, so OWP stays 0.
    std::int64_t opponent = 100;
    for (const auto& [home, won] : c.home_and_won) {
      games.push_back({1, opponent, won, home});
      games.push_back({opponent, 1, !won, !home});
      ++opponent;
    }
    const RpiParts one = rpi_components(games).at(1);
    EXPECT_EQ(one.owp, 0.0) << c.name;
    // OOWP stays in the sum because an opponent's OWP is program 1's record in its other game.
    // After two wins it is 1, and the index is 0.5.
    EXPECT_DOUBLE_EQ(one.rpi, 0.25 * c.wp + 0.25 * one.oowp) << c.name;
  }
}

TEST(Rpi, AnOpponentMetThreeTimesCountsThreeTimes) {
  // 1 meets 2 three times and 3 once; 2 and 3 each also beat 4.
  std::vector<TeamGame> games;
  for (int i = 0; i < 3; ++i) add_game(games, 1, 2, true);
  add_game(games, 1, 3, true);
  add_game(games, 2, 4, true);
  add_game(games, 3, 4, false);
  const RpiParts one = rpi_components(games).at(1);
  // 2 without 1: 1-0; 3 without 1: 0-1. Three meetings with 2 weigh 3/4.
  EXPECT_DOUBLE_EQ(one.owp, 0.75);
  EXPECT_EQ(one.owp, rescanned_rpi(games).at(1).owp);
}

TEST(Rpi, MatchesTheIndexComputedByRescanningOpponents) {
  std::vector<TeamGame> games;
  // Drawn scores can be level. Such a game fails the strict comparison and is entered as a win for
  // the away side.
  for (const auto& g : test::drawn_games(7, 40, 600))
    add_game(games, g.home, g.away, g.away_runs < g.home_runs);
  const auto fast = rpi_components(games);
  const auto slow = rescanned_rpi(games);
  ASSERT_EQ(fast.size(), slow.size());
  for (const auto& [id, parts] : slow) {
    EXPECT_EQ(fast.at(id).rpi, parts.rpi) << id;
    EXPECT_EQ(fast.at(id).owp, parts.owp) << id;
    EXPECT_EQ(fast.at(id).oowp, parts.oowp) << id;
  }
  const auto values = rpi_values(games);
  ASSERT_EQ(values.size(), fast.size());
  // The short form must return the very same doubles as the full components.
  for (const auto& [id, rpi] : values) EXPECT_EQ(rpi, fast.at(id).rpi);
}

TEST(Rpi, NoGamesGiveNoKeys) {
  EXPECT_TRUE(rpi_components({}).empty());
  EXPECT_TRUE(rpi_values({}).empty());
}

TEST(Rpi, AnOpponentWithoutEntriesOfItsOwnIsAnInternalFailure) {
  // Program 1 lists a game against 2, but the mirrored entry is left out, so there is no record to
  // read for 2.
  const std::vector<TeamGame> games = {{1, 2, true, true}};
  EXPECT_THROW(rpi_components(games), InternalError);
}

}  // namespace
}  // namespace engine::season
