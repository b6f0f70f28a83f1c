/*
 * Checks how the state of a bracket is worked out from its format, its teams in seed order and the
 * games so far. The answer is either the next games to schedule, a wait for an unplayed game, or
 * the champion. Each game carries a slot number that fixes its role in the bracket, so the order
 * of the list does not matter. Team counts or results that cannot belong to the bracket raise a
 * BracketError.
 */
#include "engine/season/bracket.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::season {
namespace {

// Seeds 1 to 4 are programs 11 to 14.
const std::vector<std::int64_t> kFour = {11, 12, 13, 14};
const std::vector<std::int64_t> kTwo = {21, 22};

BracketGame won(std::uint8_t slot, std::int64_t winner, std::int64_t loser) {
  return {winner, loser, slot};
}
// A game that is scheduled but not finished has neither winner nor loser, only its slot.
BracketGame unplayed(std::uint8_t slot) { return {std::nullopt, std::nullopt, slot}; }

struct Case {
  const char* name;
  BracketFormat format;
  std::vector<std::int64_t> teams;
  std::vector<BracketGame> games;
  BracketProgress expected;
};

TEST(BracketProgress, FollowsEachFormatFromItsResults) {
  // 4 beats 1 and 2 beats 3; then 3 beats 1 and 4 beats 2; 2 beats 3 in the elimination game.
  const std::vector<BracketGame> day_one = {won(1, 14, 11), won(2, 12, 13)};
  // Each day's list extends a copy of the one before, because the progress is worked out from the
  // full set of results and not from the latest day alone.
  std::vector<BracketGame> day_two = day_one;
  // Slot 3 pairs the losers of the first day, 11 and 13, and slot 4 the winners, 12 and 14.
  // Program 11 has now lost twice and is out.
  day_two.insert(day_two.end(), {won(3, 13, 11), won(4, 14, 12)});
  std::vector<BracketGame> day_three = day_two;
  // Slot 5 pairs 13, the winner of slot 3, with 12, the loser of slot 4. That leaves 14 unbeaten
  // and 12 with one loss, so 14 needs one more win while 12 must win both slot 6 and slot 7.
  day_three.push_back(won(5, 12, 13));
  // Takes the list by value, so each case below adds to its own copy and day_three stays as it
  // was.
  auto with = [](std::vector<BracketGame> games, std::initializer_list<BracketGame> more) {
    games.insert(games.end(), more);
    return games;
  };

  // A next game lists the home team, the away team, the days since the bracket opened and the
  // slot. Slots 3 and 4 are both on day 1, while slot 5 falls on day 2, slot 6 on day 3 and slot 7
  // on day 4.
  const Case cases[] = {
      {"double elimination opens 1 v 4 and 2 v 3",
       BracketFormat::DoubleElim,
       kFour,
       {},
       NextGames{{11, 14, 0, 1}, {12, 13, 0, 2}}},
      {"losers' game before winners' game, better seeds at home", BracketFormat::DoubleElim, kFour,
       day_one, NextGames{{11, 13, 1, 3}, {12, 14, 1, 4}}},
      {"winner of 3 meets loser of 4, better seed at home", BracketFormat::DoubleElim, kFour,
       day_two, NextGames{{12, 13, 2, 5}}},
      {"the final: winners' game winner at home", BracketFormat::DoubleElim, kFour, day_three,
       NextGames{{14, 12, 3, 6}}},
      {"winners' game winner takes the final", BracketFormat::DoubleElim, kFour,
       with(day_three, {won(6, 14, 12)}), Champion{14}},
      {"a loss in the final brings a second final", BracketFormat::DoubleElim, kFour,
       with(day_three, {won(6, 12, 14)}), NextGames{{14, 12, 4, 7}}},
      {"the second final decides", BracketFormat::DoubleElim, kFour,
       with(day_three, {won(6, 12, 14), won(7, 12, 14)}), Champion{12}},
      {"an unplayed game waits even when a champion is known", BracketFormat::DoubleElim, kFour,
       with(day_three, {won(6, 14, 12), unplayed(7)}), Waiting{}},
      {"games in any order",
       BracketFormat::DoubleElim,
       kFour,
       {won(4, 14, 12), won(2, 12, 13), won(3, 13, 11), won(1, 14, 11)},
       NextGames{{12, 13, 2, 5}}},
      {"series opens with the first seed at home",
       BracketFormat::Series,
       kTwo,
       {},
       NextGames{{21, 22, 0, 1}}},
      {"series at one each plays slot 3 two days in",
       BracketFormat::Series,
       kTwo,
       {won(1, 22, 21), won(2, 21, 22)},
       NextGames{{21, 22, 2, 3}}},
      {"two wins take the series",
       BracketFormat::Series,
       kTwo,
       {won(1, 22, 21), won(2, 22, 21)},
       Champion{22}},
      {"series waits on an unplayed game",
       BracketFormat::Series,
       kTwo,
       {won(1, 21, 22), unplayed(2)},
       Waiting{}},
      {"single game opens", BracketFormat::Single, kTwo, {}, NextGames{{21, 22, 0, 1}}},
      {"single game's winner is champion",
       BracketFormat::Single,
       kTwo,
       {won(1, 22, 21)},
       Champion{22}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bracket_progress(c.format, c.teams, c.games), c.expected) << c.name;
}

TEST(BracketProgress, TheSecondSeedNeverHostsASeries) {
  // Covers the opening game and the one after a win by the second seed, 22. It stops there because
  // a second win would make 22 champion, and std::get would throw when the result holds no next
  // games.
  for (std::size_t played = 0; played < 2; ++played) {
    std::vector<BracketGame> games;
    for (std::size_t g = 0; g < played; ++g)
      games.push_back(won(static_cast<std::uint8_t>(g + 1), 22, 21));
    const auto next = std::get<NextGames>(bracket_progress(BracketFormat::Series, kTwo, games));
    EXPECT_EQ(next.at(0).home, 21);
  }
}

TEST(BracketProgress, BracketsNoPlayCanProduceAreRefused) {
  struct Fault {
    const char* name;
    BracketFormat format;
    std::vector<std::int64_t> teams;
    std::vector<BracketGame> games;
    const char* message;
  };
  // The team count has to fit the format even when no game has been played. With slots 1 and 2
  // both absent, the message names the lowest one.
  const Fault faults[] = {
      {"three teams in a double elimination",
       BracketFormat::DoubleElim,
       {1, 2, 3},
       {},
       "DoubleElim bracket needs 4 teams, has 3"},
      {"four teams in a series",
       BracketFormat::Series,
       kFour,
       {},
       "Series bracket needs 2 teams, has 4"},
      {"one team in a single game",
       BracketFormat::Single,
       {5},
       {},
       "Single bracket needs 2 teams, has 1"},
      {"slot 3 without slots 1 and 2",
       BracketFormat::DoubleElim,
       kFour,
       {won(3, 11, 12)},
       "double elimination game 1 is missing"},
      {"a winner from outside the bracket",
       BracketFormat::Single,
       kTwo,
       {won(1, 99, 21)},
       "program 99 played in a bracket it is not in"},
  };
  for (const Fault& f : faults) {
    try {
      bracket_progress(f.format, f.teams, f.games);
      ADD_FAILURE() << f.name << ": no error";
    } catch (const BracketError& error) {
      EXPECT_EQ(std::string(error.what()), f.message) << f.name;
    }
  }
}

TEST(BracketFormat, TextsAndTeamCounts) {
  // These stored texts differ from the names used in the error messages, such as "DoubleElim", so
  // one cannot stand in for the other.
  EXPECT_EQ(bracket_format_text(BracketFormat::DoubleElim), "double_elim");
  EXPECT_EQ(bracket_format_text(BracketFormat::Series), "series");
  EXPECT_EQ(bracket_format_text(BracketFormat::Single), "single");
  EXPECT_EQ(bracket_team_count(BracketFormat::DoubleElim), 4u);
  EXPECT_EQ(bracket_team_count(BracketFormat::Series), 2u);
}

}  // namespace
}  // namespace engine::season
