/*
 * Plays small postseasons through progress_brackets and reads back the brackets and games it
 * writes. Each test sets up a phase, programs and brackets, then alternates play_due_games(),
 * which only fills in scores, with progress(), which turns those scores into the next games,
 * champions and rounds. The database carries the state between the calls, so the order matters: a
 * score shows no effect on the brackets until the next progress().
 */
#include "app/season/progress_brackets.hpp"

#include <gtest/gtest.h>

#include <array>

#include "app/error.hpp"
#include "tests/app/season/postseason_save.hpp"

namespace app::season {
namespace {

using testing::PostseasonSave;
using Game = std::array<std::int64_t, 4>;  // day, slot, home, away
using Ids = std::vector<std::int64_t>;

// Reads the bracket's id without a null check, so a caller must know that the bracket exists. The
// tests compare the ids in order, since the position in the list decides who hosts.
Ids teams_of(PostseasonSave& save, const Bracket* bracket) {
  return load_bracket_teams(save.connection, bracket->id);
}

TEST(ProgressBrackets, OutsideThePostseasonNothingIsRead) {
  PostseasonSave save("regular_season");
  save.programs(1, 1, 4);
  // An open bracket with four programs and no games is just what gets its first games in the
  // postseason, so a game count of 0 below shows that the phase alone held progress back.
  save.builder.add(test::league::Bracket{
      1, 2027, "conference", 11, "double_elim", 99, std::nullopt, {1, 2, 3, 4}});
  // Not even the year's last day, which a year without games could not give.
  save.progress();
  EXPECT_EQ(save.count("SELECT COUNT(*) FROM games"), 0);
}

// Conference 1 plays two pods of four; field 8 goes straight to the cws and the final series.
TEST(ProgressBrackets, CarriesTwoPodsThroughTheFinalTheCwsAndTheFinalSeries) {
  PostseasonSave save;
  save.programs(1, 1, 8);
  engine::Rules rules;
  rules.field = 8;
  save.rules(rules);
  // Gives the year a last day, which a year without games lacks, and one conference result.
  save.regular_win(60, 1, 2, true);
  // The number is ten times the conference plus the pod: 11 and 12 here, which leaves 10 for the
  // conference final.
  save.builder.add(test::league::Bracket{
      1, 2027, "conference", 11, "double_elim", 99, std::nullopt, {1, 4, 5, 8}});
  save.builder.add(test::league::Bracket{
      2, 2027, "conference", 12, "double_elim", 99, std::nullopt, {2, 3, 6, 7}});

  save.progress();
  // The first listed program meets the last and the second meets the third, so {1, 4, 5, 8} gives
  // 1 v 8 in slot 1 and 4 v 5 in slot 2, both on the bracket's first day.
  EXPECT_EQ(save.games_of(1), (std::vector<Game>{{99, 1, 1, 8}, {99, 2, 4, 5}}));
  EXPECT_EQ(save.games_of(2), (std::vector<Game>{{99, 1, 2, 7}, {99, 2, 3, 6}}));
  save.play_due_games();
  save.progress();
  EXPECT_EQ(save.games_of(1).size(), 4u) << "the day's results give the next two games";
  EXPECT_FALSE(save.bracket("conference", 10));

  // Home sides win everything: seeds 1 take both pods.
  while (!save.bracket("conference", 10)) {
    EXPECT_TRUE(save.brackets("cws").empty()) << "no field while a pod is open";
    save.play_due_games();
    save.progress();
  }
  const Bracket* final = save.bracket("conference", 10);
  EXPECT_EQ(final->format, BracketFormat::Single);
  EXPECT_EQ(teams_of(save, final), (Ids{1, 2})) << "pod 1's champion is seed 1";
  // Taken before the final is played. It anchors the later dates: the final comes one day after it
  // and the cws two days after the final.
  const std::int64_t pods_last_day =
      save.count("SELECT MAX(day) FROM games WHERE bracket_id IN (1, 2)");
  EXPECT_EQ(final->first_day, pods_last_day + 1);
  EXPECT_EQ(save.games_of(final->id), (std::vector<Game>{{pods_last_day + 1, 1, 1, 2}}));
  EXPECT_TRUE(save.brackets("cws").empty()) << "the field waits for the conference final";

  // The final goes to the away side, so program 2 is the conference's qualifier.
  save.play_due_games(true);
  // The final is a single game, so this one call both names its champion and, with no conference
  // bracket left open, draws the cws.
  save.progress();
  const auto cws = save.brackets("cws");
  // Stops the test here on a wrong size, because the lines below index both brackets. A field of 8
  // makes two brackets of four.
  ASSERT_EQ(cws.size(), 2u);
  EXPECT_EQ(cws[0].number, 1);
  EXPECT_EQ(cws[1].number, 2);
  EXPECT_EQ(cws[0].first_day, pods_last_day + 1 + 2);
  EXPECT_EQ(teams_of(save, &cws[0]).size(), 4u);
  EXPECT_EQ(teams_of(save, &cws[1]).size(), 4u);
  EXPECT_EQ(save.games_of(cws[0].id).size(), 2u) << "the new round's first games, same call";

  // Runs through both cws brackets and then the final series; each pass plays what is due and lets
  // progress() schedule more.
  while (!national_champion(save.connection, 2027)) {
    save.play_due_games();
    save.progress();
  }
  const Bracket* series = save.bracket("final", 1);
  ASSERT_TRUE(series);
  EXPECT_EQ(series->format, BracketFormat::Series);
  const Ids finalists = teams_of(save, series);
  ASSERT_EQ(finalists.size(), 2u);
  // The finalists stand in the order of the cws brackets they won.
  EXPECT_EQ(finalists[0], *save.bracket("cws", 1)->champion_id);
  EXPECT_EQ(finalists[1], *save.bracket("cws", 2)->champion_id);
  for (const Game& game : save.games_of(series->id)) EXPECT_EQ(game[2], finalists[0]);
  // The home side wins each game in the loop above, so the finalist who hosts the series takes the
  // title.
  EXPECT_EQ(national_champion(save.connection, 2027), finalists[0]);

  // Counted before one more call, to show that repeating progress() on a finished postseason adds
  // no rows.
  const std::int64_t games = save.count("SELECT COUNT(*) FROM games");
  const std::int64_t brackets = save.count("SELECT COUNT(*) FROM brackets");
  save.progress();
  EXPECT_EQ(save.count("SELECT COUNT(*) FROM games"), games) << "after the champion, nothing";
  EXPECT_EQ(save.count("SELECT COUNT(*) FROM brackets"), brackets);
}

// Sixteen regionals of a 64-program field; fifteen decided, the last one played out here.
TEST(ProgressBrackets, TheLastRegionalOpensEightSupersWithTheirFirstGames) {
  PostseasonSave save;
  save.programs(1, 1, 64);
  save.regular_win(60, 1, 2, false);
  for (std::int64_t k = 1; k <= 16; ++k) {
    // Regional k holds four consecutive ids from 4k - 3: regional 1 has 1 to 4, regional 16 has 61
    // to 64.
    const std::int64_t top = 4 * k - 3;
    save.builder.add(test::league::Bracket{k,
                                           2027,
                                           "regional",
                                           k,
                                           "double_elim",
                                           62,
                                           k < 16 ? std::optional(top) : std::nullopt,
                                           {top, top + 1, top + 2, top + 3}});
  }
  // Fifteen champions are not enough: the supers must stay absent until the sixteenth regional is
  // decided.
  while (!save.bracket("regional", 16)->champion_id) {
    EXPECT_TRUE(save.brackets("super").empty());
    save.play_due_games();
    save.progress();
  }
  const std::int64_t last_regional_day =
      save.count("SELECT MAX(day) FROM games WHERE bracket_id = 16");
  const auto supers = save.brackets("super");
  ASSERT_EQ(supers.size(), 8u);
  for (std::int64_t k = 1; k <= 8; ++k) {
    const Bracket& super = supers[k - 1];
    EXPECT_EQ(super.number, k);
    EXPECT_EQ(super.format, BracketFormat::Series);
    EXPECT_EQ(super.first_day, last_regional_day + 2);
    // For k = 1 this is {1, 61}, from regionals 1 and 16; for k = 8 it is {29, 33}, from regionals
    // 8 and 9.
    const Ids teams{4 * k - 3, 4 * (17 - k) - 3};  // regional k's champion v regional 17 - k's
    EXPECT_EQ(teams_of(save, &super), teams) << "no program meets the hosting standard";
    // A series starts with one game on its first day, hosted by the first team listed.
    EXPECT_EQ(save.games_of(super.id),
              (std::vector<Game>{{last_regional_day + 2, 1, teams[0], teams[1]}}));
  }
}

TEST(ProgressBrackets, ADecidedRoundWithAGapInItsNumbersIsADamagedSave) {
  PostseasonSave save;
  save.programs(1, 1, 8);
  save.regular_win(60, 1, 2, false);
  // Both regionals have champions, so the round counts as decided and only the jump from number 1
  // to 3 can stop it.
  save.builder.add(
      test::league::Bracket{1, 2027, "regional", 1, "double_elim", 62, 1, {1, 2, 3, 4}});
  save.builder.add(
      test::league::Bracket{2, 2027, "regional", 3, "double_elim", 62, 5, {5, 6, 7, 8}});
  try {
    save.progress();
    // Without this line the test would pass when nothing is thrown.
    FAIL() << "progressed";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: the regional round has no bracket 2");
  }
}

}  // namespace
}  // namespace app::season
