/*
 * Checks how player rows of a save become engine rosters. Each test fills a fresh LineupSave,
 * calls the loader on its connection and inspects the returned map, which is keyed by program id
 * and holds hitters and pitchers apart. The cases cover which players count, how stored tenths
 * turn into ratings, and which rows stop the load with an error. The last test drives the column
 * reader directly on a hand-made row.
 */
#include "app/lineup/roster_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::lineup {
namespace {

using engine::Position;
using engine::sim::Hand;
using testing::LineupSave;

// Turns a thrown AppError into its message so a test can compare the whole text. An action that
// throws nothing yields "no failure", which then shows up in the failed comparison; other
// exception types pass through and fail the test.
std::string failure(const std::function<void()>& action) {
  try {
    action();
  } catch (const AppError& error) {
    return error.message();
  }
  return "no failure";
}

TEST(LoadRosteredPlayers, SplitsEachProgramIntoHittersAndPitchers) {
  LineupSave save;
  save.program(1);
  save.program(2);
  // Rows go in out of id order, yet the checks below expect 10 before 11 and 12 before 13, so the
  // order within each list is by player id and not by insertion.
  save.player(12, 1, "SP", "L", 653);
  save.player(11, 1, "DH", "S", 553);
  save.player(10, 1, "C", "L", 200);
  save.player(13, 1, "RP", "R", 800);
  save.player(14, 1, "SS", "R", 500, "departed");
  save.player(15, 1, "CF", "R", 500, "recruit");
  save.player(20, 2, "LF", "R", 610);

  const RosterMap rosters = load_rostered_players(save.connection, std::nullopt);
  ASSERT_EQ(rosters.size(), 2u);
  const engine::sim::Roster& first = rosters.at(1);
  ASSERT_EQ(first.hitters.size(), 2u);
  ASSERT_EQ(first.pitchers.size(), 2u);

  const engine::sim::Hitter& catcher = first.hitters[0];
  EXPECT_EQ(catcher.id, 10);
  EXPECT_EQ(catcher.listed, Position::C);
  EXPECT_EQ(catcher.bats, Hand::L);
  for (double rating : catcher.ratings) EXPECT_EQ(rating, 20.0);
  EXPECT_EQ(catcher.condition, 100);
  const engine::sim::Hitter& dh = first.hitters[1];  // a DH is a hitter
  EXPECT_EQ(dh.id, 11);
  EXPECT_EQ(dh.listed, Position::DesignatedHitter);
  EXPECT_EQ(dh.bats, Hand::S);
  // Ratings are stored in tenths, so 553 loads as 55.3. The comparison is exact: 553 divided by
  // 10.0 rounds to the same double as the literal, which multiplying by 0.1 would not guarantee.
  for (double rating : dh.ratings) EXPECT_EQ(rating, 55.3);

  const engine::sim::Pitcher& starter = first.pitchers[0];
  EXPECT_EQ(starter.id, 12);
  EXPECT_EQ(starter.listed, Position::StartingPitcher);
  EXPECT_EQ(starter.throws, Hand::L);
  for (double rating : starter.ratings) EXPECT_EQ(rating, 65.3);
  EXPECT_EQ(starter.readiness, engine::sim::Readiness{});
  EXPECT_EQ(first.pitchers[1].id, 13);
  EXPECT_EQ(first.pitchers[1].listed, Position::ReliefPitcher);
  EXPECT_EQ(first.pitchers[1].ratings[0], 80.0);

  EXPECT_EQ(rosters.at(2).hitters.size(), 1u);
  EXPECT_TRUE(rosters.at(2).pitchers.empty());
}

TEST(LoadRosteredPlayers, ReadsOneProgramAndLeavesOutEmptyRosters) {
  LineupSave save;
  save.program(1);
  save.program(2);
  save.program(3);
  save.player(10, 1, "C");
  save.player(20, 2, "C");
  save.player(30, 3, "C", "R", 500, "departed");  // everyone left

  const RosterMap one = load_rostered_players(save.connection, 2);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.at(2).hitters[0].id, 20);

  // A program with nobody rostered has no key in the map, even when asked for by id, so callers
  // must look it up before using at().
  EXPECT_EQ(load_rostered_players(save.connection, 3).size(), 0u);
  const RosterMap all = load_rostered_players(save.connection, std::nullopt);
  EXPECT_EQ(all.size(), 2u);
  EXPECT_FALSE(all.contains(3));
}

TEST(LoadRosteredPlayers, ReadsOnlyTheRatingsOfThePlayersKind) {
  LineupSave save;
  save.program(1);
  save.player(10, 1, "SS");
  save.player(11, 1, "RP");
  // The shortstop loses his pitching columns and the reliever his hitting columns. Both must still
  // load, so a null matters only in a column the player's own kind reads.
  save.connection.exec(
      "UPDATE players SET stamina = NULL, fastball = NULL, offspeed = NULL, control = NULL, "
      "iq = NULL WHERE id = 10;"
      "UPDATE players SET contact = NULL, power = NULL, eye = NULL, speed = NULL, c_glove = NULL, "
      "if_glove = NULL, of_glove = NULL, arm = NULL WHERE id = 11");
  const RosterMap rosters = load_rostered_players(save.connection, std::nullopt);
  EXPECT_EQ(rosters.at(1).hitters.size(), 1u);
  EXPECT_EQ(rosters.at(1).pitchers.size(), 1u);
}

TEST(LoadRosteredPlayers, DamagedRowsFailTheLoad) {
  struct Case {
    const char* what;
    const char* change;
    std::string failure;
  };
  // The messages number columns from zero, so arm as column 12 is the thirteenth selected. Moving
  // a column in the loader's query changes these texts.
  const Case cases[] = {
      {"an unknown position", "UPDATE players SET position = 'P' WHERE id = 11",
       "save file is damaged: unknown position: P"},
      {"a hitter without his arm", "UPDATE players SET arm = NULL WHERE id = 10",
       "save file is damaged: column 12 (arm) is not an integer"},
      {"a pitcher without his control", "UPDATE players SET control = NULL WHERE id = 11",
       "save file is damaged: column 16 (control) is not an integer"},
  };
  for (const Case& c : cases) {
    // A new save for each case keeps one case's damage from reaching the next.
    LineupSave save;
    save.program(1);
    save.player(10, 1, "2B");
    save.player(11, 1, "SP");
    save.connection.exec(c.change);
    EXPECT_EQ(failure([&] { load_rostered_players(save.connection, std::nullopt); }), c.failure)
        << c.what;
  }
}

TEST(ReadPlayerRatingsRow, ReadsTheColumnRangeInOrder) {
  LineupSave save;
  db::Statement row = save.connection.prepare("SELECT 1, 2, 3, NULL, 'x'");
  ASSERT_TRUE(row.step());
  // The range is half-open: 0 to 3 reads columns 0, 1 and 2, and 2 to 2 reads nothing.
  EXPECT_EQ(read_player_ratings_row(row, 0, 3), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(read_player_ratings_row(row, 1, 2), (std::vector<std::int64_t>{2}));
  EXPECT_TRUE(read_player_ratings_row(row, 2, 2).empty());
  EXPECT_EQ(failure([&] { read_player_ratings_row(row, 2, 4); }),
            "save file is damaged: column 3 (NULL) is not an integer");
  EXPECT_EQ(failure([&] { read_player_ratings_row(row, 4, 5); }),
            "save file is damaged: column 4 ('x') is not an integer");
}

}  // namespace
}  // namespace app::lineup
