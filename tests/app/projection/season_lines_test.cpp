/*
 * Checks how one program's batting, pitching and fielding lines for a year are summed from
 * single-game rows. A shared helper writes three games into a fresh in-test league, and each test
 * loads totals from it for a chosen program and year. The expected numbers are sums of that
 * helper's rows, so changing a row there means reworking the totals here. One test closes the year
 * between two loads to compare computed WAR with the stored one; another covers programs and years
 * without lines and a position that can't be read.
 */
#include "app/projection/season_lines.hpp"

#include <gtest/gtest.h>

#include <array>

#include "app/error.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "tests/app/stats/stats_league.hpp"

namespace app::projection {
namespace {

using test::kStatsYear;
using test::StatsLeague;
namespace league = test::league;

// Program 10's 2027: a catcher who also plays first, a second catcher, a DH, a two-way player
// who moves to 20 after two games, and a reliever; the three games span the
// regular season, the conference tournament and a regional.
void program_season(StatsLeague& s) {
  // Player 4 is listed at 20 although two of his games are for 10, so lines have to be matched by
  // the program on the line and not by the player's present one.
  s.player(1, 10, "C").player(2, 10, "C").player(3, 10, "DH").player(4, 20, "SP");
  s.player(5, 10, "RP");
  // Three different stages, so a total that left out the conference tournament or the regional
  // would come up short.
  s.game(1, 10, 11)
      .game(2, 11, 10, kStatsYear, "conference")
      .game(3, 10, 20, kStatsYear, "regional");
  // Fielding outs come from fo, kept by the position of each line: player 1 has 27 + 24 at catcher
  // and a separate 27 at first base. Player 3's second line has no plate appearances but still
  // counts as a game.
  s.builder.add({
      league::BattingLine{.game_id = 1,
                          .player_id = 1,
                          .program_id = 10,
                          .position = "C",
                          .pa = 4,
                          .ab = 4,
                          .h = 2,
                          .fo = 27,
                          .fld = 500},
      league::BattingLine{.game_id = 2,
                          .player_id = 1,
                          .program_id = 10,
                          .position = "1B",
                          .pa = 5,
                          .ab = 4,
                          .h = 1,
                          .bb = 1,
                          .fo = 27},
      league::BattingLine{.game_id = 3,
                          .player_id = 1,
                          .program_id = 10,
                          .position = "C",
                          .pa = 4,
                          .ab = 3,
                          .h = 1,
                          .hr = 1,
                          .rbi = 2,
                          .bb = 1,
                          .fo = 24,
                          .frm = 250},
      league::BattingLine{.game_id = 2,
                          .player_id = 2,
                          .program_id = 10,
                          .slot = 2,
                          .position = "C",
                          .pa = 3,
                          .ab = 3,
                          .fo = 27},
      league::BattingLine{.game_id = 1,
                          .player_id = 3,
                          .program_id = 10,
                          .slot = 3,
                          .position = "DH",
                          .pa = 4,
                          .ab = 4,
                          .h = 1},
      league::BattingLine{
          .game_id = 3, .player_id = 3, .program_id = 10, .slot = 3, .position = "DH", .pa = 0},
      league::BattingLine{.game_id = 1,
                          .player_id = 4,
                          .program_id = 10,
                          .slot = 4,
                          .position = "RF",
                          .pa = 4,
                          .ab = 4,
                          .h = 2,
                          .fo = 27},
      league::BattingLine{.game_id = 3,
                          .player_id = 4,
                          .program_id = 20,
                          .position = "RF",
                          .pa = 4,
                          .ab = 4,
                          .fo = 24},
      league::BattingLine{.game_id = 3,
                          .player_id = 9,
                          .program_id = 20,
                          .position = "SS",
                          .pa = 4,
                          .ab = 4,
                          .fo = 24},
  });
  // Player 9 never plays for 10; he gives program 20 a second batter and would show up in 10's
  // totals if programs were mixed.
  s.player(9, 20, "SS");
  // A line with seq 0 counts as a start, so player 5 relieves in game 2 (seq 1) and starts game 3,
  // where he also gets the save. Player 4's 24 outs in game 3 belong to 20.
  s.builder.add({
      league::PitchingLine{.game_id = 1,
                           .player_id = 4,
                           .program_id = 10,
                           .seq = 0,
                           .outs = 27,
                           .decision = "W",
                           .r = 2,
                           .er = 2,
                           .bb = 1,
                           .so = 9,
                           .hr = 1,
                           .def = 750},
      league::PitchingLine{.game_id = 2,
                           .player_id = 4,
                           .program_id = 10,
                           .seq = 0,
                           .outs = 15,
                           .decision = "L",
                           .r = 5,
                           .er = 4,
                           .so = 3},
      league::PitchingLine{
          .game_id = 2, .player_id = 5, .program_id = 10, .seq = 1, .outs = 12, .r = 1, .er = 1},
      league::PitchingLine{.game_id = 3,
                           .player_id = 4,
                           .program_id = 20,
                           .seq = 0,
                           .outs = 24,
                           .decision = "L",
                           .r = 3,
                           .er = 3},
      league::PitchingLine{.game_id = 3,
                           .player_id = 5,
                           .program_id = 10,
                           .seq = 0,
                           .outs = 24,
                           .decision = "S",
                           .r = 0},
  });
}

// Takes the totals for 10 first, then for 20, so that the player who moved is checked from both
// sides.
TEST(SeasonLines, SumsEveryStageOfOneProgramsLines) {
  StatsLeague s;
  program_season(s);
  const SeasonLines lines = load_season_lines(s.db, 10, kStatsYear);

  // Each row is flattened to name, listed position, games and plate appearances, which checks the
  // order of rows as well. Player 1 has 4 + 5 + 4 = 13 plate appearances and comes first. Player 4
  // shows his listed SP although he batted as RF.
  std::vector<std::string> batting;
  for (const SeasonBattingLine& b : lines.batting)
    batting.push_back(b.name + " " + b.position + " " + std::to_string(b.counts.g) + " " +
                      std::to_string(b.counts.pa));
  EXPECT_EQ(batting, (std::vector<std::string>{"P1 L1 C 3 13", "P3 L3 DH 2 4", "P4 L4 SP 1 4",
                                               "P2 L2 C 1 3"}));
  // The home run and both runs batted in come from the regional alone.
  EXPECT_EQ(lines.batting[0].counts.hr, 1u);
  EXPECT_EQ(lines.batting[0].counts.rbi, 2u);

  // Asserted before indexing, because reading past the end of the vector would be undefined.
  ASSERT_EQ(lines.pitching.size(), 2u);
  const SeasonPitchingLine& starter = lines.pitching[0];  // 42 outs for 10 only
  EXPECT_EQ(starter.player_id, 4);
  EXPECT_EQ((std::array{starter.counts.g, starter.counts.gs, starter.counts.w, starter.counts.l,
                        starter.counts.sv, starter.counts.outs}),
            (std::array<std::uint32_t, 6>{2, 2, 1, 1, 0, 42}));
  // The row stores 750 thousandths; his other start sets no def and adds nothing.
  EXPECT_DOUBLE_EQ(starter.counts.def, 0.75);
  const SeasonPitchingLine& reliever = lines.pitching[1];
  // Two games, one start, no win and one save: starting a game doesn't keep its save from
  // counting.
  EXPECT_EQ(
      (std::array{reliever.counts.g, reliever.counts.gs, reliever.counts.w, reliever.counts.sv}),
      (std::array<std::uint32_t, 4>{2, 1, 0, 1}));

  // Fielding: by position, catchers by outs, no DH; a player's rows at 20 stay out.
  std::vector<std::string> fielding;
  // Here the position is that of the game lines, so player 1 has two rows, and his 51 outs at
  // catcher put him ahead of player 2's 27.
  for (const SeasonFieldingRow& f : lines.fielding)
    fielding.push_back(f.name + " " + std::string(engine::position_name(f.line.position)) + " " +
                       std::to_string(f.line.outs));
  EXPECT_EQ(fielding,
            (std::vector<std::string>{"P1 L1 C 51", "P2 L2 C 27", "P1 L1 1B 27", "P4 L4 RF 27"}));
  // The program is checked on the row itself, as the text compared above doesn't include it.
  for (const SeasonFieldingRow& f : lines.fielding) EXPECT_EQ(f.line.program_id, 10);

  // At 20 the player who moved has only that program's lines.
  const SeasonLines at_20 = load_season_lines(s.db, 20, kStatsYear);
  ASSERT_EQ(at_20.pitching.size(), 1u);
  EXPECT_EQ(at_20.pitching[0].counts.outs, 24u);
  EXPECT_EQ(at_20.pitching[0].counts.g, 1u);
  ASSERT_EQ(at_20.batting.size(), 2u);
  // Both batters have 4 plate appearances, so this also fixes their order: the player who moved,
  // then player 9.
  EXPECT_EQ(at_20.batting[1].player_id, 9);
  EXPECT_EQ(at_20.batting[0].counts.g, 1u);
  // His two hits in game 1 were for 10 and must not follow him here.
  EXPECT_EQ(at_20.batting[0].counts.h, 0u);

  // The year's context is the year in play: fip_base = outs x constant / 3.
  const double fip_constant = starter.fip_base * 3 / 42;
  // The constant is worked back from the starter's 42 outs and applied to the reliever's 12 + 24 =
  // 36, so both must use the same one: 14 times the constant for the starter, 12 times for the
  // reliever.
  EXPECT_DOUBLE_EQ(reliever.fip_base, 36 * fip_constant / 3);
  // The year is still open here, so WAR has to be there before any closing step has run.
  EXPECT_NE(lines.batting[0].war, 0.0);
}

TEST(SeasonLines, WarMatchesTheStoredWarOnceTheYearIsClosed) {
  StatsLeague s;
  program_season(s);
  // Loaded before the year is closed, to be compared row by row with the load after it.
  const SeasonLines open = load_season_lines(s.db, 10, kStatsYear);
  {
    db::Transaction transaction(s.db);
    stats::close_season_statistics(transaction, kStatsYear);
    // Committed before the second load, so that it and the query below read the closed year.
    transaction.commit();
  }
  const SeasonLines closed = load_season_lines(s.db, 10, kStatsYear);
  // The loop pairs rows by index, so the sizes must agree first.
  ASSERT_EQ(closed.batting.size(), open.batting.size());
  for (std::size_t i = 0; i < closed.batting.size(); ++i) {
    const SeasonBattingLine& line = closed.batting[i];
    EXPECT_DOUBLE_EQ(line.war, open.batting[i].war);
    if (line.player_id == 4) continue;  // he also pitched: his stored WAR counts both
    auto query = s.db.prepare(
        "SELECT war FROM player_seasons WHERE player_id = ?1 AND program_id = 10 AND year = ?2");
    query.bind_all(line.player_id, kStatsYear);
    // A missing season row fails here instead of being read as a WAR of 0.
    ASSERT_TRUE(query.step());
    // Stored WAR is in whole thousandths, so rounding may move it by up to half of one: 1.2344
    // kept as 1234 is off by 0.0004.
    EXPECT_NEAR(line.war, query.column_int(0) / 1000.0, 0.0005) << line.name;
  }
}

TEST(SeasonLines, EmptyYearsAndDamagedPositions) {
  StatsLeague s;
  program_season(s);
  // A program without lines gives three empty lists, not an error; so does a year without games
  // below.
  const SeasonLines none = load_season_lines(s.db, 21, kStatsYear);
  EXPECT_TRUE(none.batting.empty() && none.pitching.empty() && none.fielding.empty());
  const SeasonLines before = load_season_lines(s.db, 10, kStatsYear - 1);
  EXPECT_TRUE(before.batting.empty() && before.pitching.empty() && before.fielding.empty());

  // Player 5 has only pitching lines, so the listed position must be checked for pitchers as well
  // as batters.
  s.db.exec("UPDATE players SET position = 'XX' WHERE id = 5");
  try {
    load_season_lines(s.db, 10, kStatsYear);
    // Without this, a load that accepts the bad position would let the test pass, since the
    // message is compared only in the catch.
    ADD_FAILURE() << "a damaged position was read";
  } catch (const AppError& error) {
    EXPECT_EQ(error.message(), "save file is damaged: unknown position: XX");
  }
}

}  // namespace
}  // namespace app::projection
