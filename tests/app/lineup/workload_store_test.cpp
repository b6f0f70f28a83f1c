/*
 * Checks the loaders that read recent pitching and batting lines back as workload per player.
 * Games are added with a day, two sides and a played flag, lines are attached to them, and the
 * result is compared as a map from player id to a list ordered by day and then game id. The last
 * test loads the same window for the whole league and for pairs of programs, and expects the
 * narrower load to agree with the wider one.
 */
#include "app/lineup/workload_store.hpp"

#include <gtest/gtest.h>

#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::lineup {
namespace {

using engine::Position;
using engine::sim::Appearance;
using engine::sim::PitchCount;
using testing::LineupSave;

// Programs 1 and 2 with two pitchers (51, 52) and two hitters (11, 12) of program 1.
void add_players(LineupSave& save) {
  save.program(1);
  save.program(2);
  save.player(51, 1, "SP");
  save.player(52, 1, "RP");
  save.player(11, 1, "C");
  save.player(12, 1, "1B");
}

TEST(LoadRecentPitchCounts, PlayedGamesOfTheWindowByDayThenGame) {
  LineupSave save;
  add_players(save);
  save.game(12, 5, 1, 2);  // a doubleheader: the lower game id counts first
  save.game(11, 5, 2, 1);
  save.game(10, 4, 1, 2);
  save.game(9, 2, 1, 2);          // before the window
  save.game(13, 6, 1, 2, false);  // not played yet
  save.game(14, 5, 1, 2);
  save.connection.exec("UPDATE games SET year = 2026 WHERE id = 14");  // last year
  // Pitches are twice the game id, so each count tells which game it came from: 20 is game 10, 22
  // is game 11. Even the unplayed game 13 gets a line, to show that the line alone does not make
  // it count.
  for (std::int64_t game : {12, 11, 10, 9, 13, 14}) save.pitching_line(game, 51, 1, 1, game * 2);
  save.pitching_line(10, 52, 1, 2, 15);

  const engine::sim::PitchCounts counts = load_recent_pitch_counts(save.connection, 2027, 3);
  ASSERT_EQ(counts.size(), 2u);
  // With the window at day 3, game 9 on day 2 drops out. Games 11 and 12 share day 5 and come out
  // in id order although 12 was inserted first.
  EXPECT_EQ(counts.at(51), (std::vector<PitchCount>{{4, 20}, {5, 22}, {5, 24}}));
  EXPECT_EQ(counts.at(52), (std::vector<PitchCount>{{4, 15}}));
  EXPECT_TRUE(load_recent_pitch_counts(save.connection, 2027, 7).empty());
}

TEST(LoadRecentBattingUsage, AppearancesByDayThenGameWithTheirOwnFatigue) {
  LineupSave save;
  add_players(save);
  save.game(21, 3, 1, 2);
  save.game(20, 3, 2, 1);
  save.game(19, 1, 1, 2);
  save.game(22, 4, 1, 2, false);
  save.batting_line(21, 11, 1, 0, "C");
  save.batting_line(20, 11, 1, 3, "DH");
  save.batting_line(20, 12, 1, 8, "1B", "pinch_hitter");
  save.batting_line(19, 11, 1, 0, "C");
  save.batting_line(22, 11, 1, 0, "C");
  // A position text that is no known code does not drop the line or fail the load; the appearance
  // is kept with an empty position.
  save.batting_line(21, 12, 1, 4, "First");  // no position code

  const engine::sim::BattingUsage usage = load_recent_batting_usage(save.connection, 2027, 2);
  using engine::sim::appearance_fatigue;
  // Expected values come from the engine's own function, fed the day, position, whether he
  // started, the seed 42, and the game and player ids. This pins what the loader passes in, not
  // the fatigue formula.
  EXPECT_EQ(usage.at(11), (std::vector<Appearance>{
                              appearance_fatigue(3, Position::DesignatedHitter, true, 42, 20, 11),
                              appearance_fatigue(3, Position::C, true, 42, 21, 11)}));
  EXPECT_EQ(usage.at(12),
            (std::vector<Appearance>{appearance_fatigue(3, Position::FirstBase, false, 42, 20, 12),
                                     appearance_fatigue(3, std::nullopt, true, 42, 21, 12)}));
}

TEST(LoadRecentWorkloads, TwoProgramsGiveTheirRosteredPlayersLinesAsTheLeagueLoadHasThem) {
  LineupSave save;
  add_players(save);
  save.program(3);
  save.player(61, 3, "SP");
  // His line from game 10 is in the league load, which makes three pitchers there, but the load by
  // programs must leave him out.
  save.player(62, 3, "RP", "R", 500, "departed");  // pitched for 3, no longer on its roster
  save.player(31, 3, "C");
  save.game(12, 5, 1, 3);
  save.game(11, 5, 3, 1);  // a doubleheader: the lower game id counts first
  save.game(10, 4, 2, 3);
  for (std::int64_t game : {12, 11}) {
    save.pitching_line(game, 51, 1, 0, game * 2);
    save.pitching_line(game, 61, 3, 0, game * 3);
    save.batting_line(game, 11, 1, 0, "C");
    save.batting_line(game, 31, 3, 0, "C");
  }
  save.pitching_line(10, 62, 3, 0, 40);
  save.batting_line(10, 31, 3, 2, "DH");

  const auto counts = load_recent_pitch_counts(save.connection, 2027, 3);
  const auto usage = load_recent_batting_usage(save.connection, 2027, 3);
  ASSERT_EQ(counts.size(), 3u);
  ASSERT_EQ(usage.size(), 2u);
  const struct {
    std::array<std::int64_t, 2> programs;
    // Players are picked by their own program, not by the game: for programs 1 and 2 the lines of
    // 61 and 31 stay out although they met 51 and 11 in games 11 and 12. The pair 3, 1 shows that
    // the ids need not be sorted.
    std::vector<std::int64_t> pitchers, hitters;
  } cases[] = {{{1, 2}, {51}, {11}}, {{2, 3}, {61}, {31}}, {{3, 1}, {51, 61}, {11, 31}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.programs[0] * 10 + c.programs[1]);
    const auto some_counts = load_recent_pitch_counts(save.connection, 2027, 3, c.programs);
    const auto some_usage = load_recent_batting_usage(save.connection, 2027, 3, c.programs);
    // The sizes are checked first because the loops below only look up expected players and would
    // miss an extra one.
    ASSERT_EQ(some_counts.size(), c.pitchers.size());
    for (std::int64_t id : c.pitchers) EXPECT_EQ(some_counts.at(id), counts.at(id)) << id;
    ASSERT_EQ(some_usage.size(), c.hitters.size());
    for (std::int64_t id : c.hitters) EXPECT_EQ(some_usage.at(id), usage.at(id)) << id;
  }
}

}  // namespace
}  // namespace app::lineup
