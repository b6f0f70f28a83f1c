// Marking games to be managed: set_managed's refusals and play_next_game in the regular season.
#include <gtest/gtest.h>

#include "tests/app/gameday/game_day_save.hpp"

namespace app::gameday {
namespace {

using testing::GameDaySave;
using testing::kNoPick;

Json mark(std::int64_t game, bool on) { return Json{{"gameId", game}, {"on", on}}; }

class ManagedMarks : public ::testing::Test, public GameDaySave {};

TEST_F(ManagedMarks, SetManagedRefusesInOrder) {
  // The insert gives game 20 no score. On day 3 it is still refused in the same words as game 9,
  // which has been played, and as 777, an id no game has.
  exec(
      "INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (20, 2026, 3, 'regular', "
      "1, 2)");
  struct Case {
    std::int64_t game;
    const char* refusal;
  };
  for (const Case c : {Case{9, "that game has been played"}, Case{20, "that game has been played"},
                       Case{777, "that game has been played"}, Case{2, "that isn't your game"}}) {
    EXPECT_EQ(error("set_managed", mark(c.game, true)), c.refusal) << c.game;
    // Clearing a mark is refused just like setting one.
    EXPECT_EQ(error("set_managed", mark(c.game, false)), c.refusal) << c.game;
  }
  EXPECT_EQ(rows("SELECT id FROM games WHERE managed = 1"), "1\n");

  // Without a program, even the played game 9 gets this refusal, so the program is checked before
  // the game.
  exec("UPDATE game SET user_program_id = NULL");
  EXPECT_EQ(error("set_managed", mark(9, true)), "choose a program first");
}

TEST_F(ManagedMarks, MarksAreSetAndClearedUntilTheGameStarts) {
  const Json state = ok("set_managed", mark(3, true));
  EXPECT_EQ(rows("SELECT id FROM games WHERE managed = 1 ORDER BY id"), "1\n3\n");
  // Games 1 and 3 are both marked now, and the reply still names game 1, the one due first.
  EXPECT_EQ(state["game_day"].dump(), R"({"game_id":1,"started":false})");
  ok("set_managed", mark(1, false));
  // Game 1 was cleared just before, so with this one no mark is left and `game_day` is null.
  EXPECT_TRUE(ok("set_managed", mark(3, false))["game_day"].is_null());
  EXPECT_EQ(error("start_game", kNoPick), "no game today");

  ok("set_managed", mark(1, true));
  ok("start_game", kNoPick);
  EXPECT_EQ(error("set_managed", mark(1, false)), "the game is under way");
  // Once the game has started, only clearing is refused. Setting the mark it already has is
  // accepted and changes nothing.
  EXPECT_EQ(ok("set_managed", mark(1, true))["game_day"].dump(), R"({"game_id":1,"started":true})");
  EXPECT_EQ(rows("SELECT managed FROM games WHERE id = 1"), "1\n");
}

TEST(PlayNextGame, RegularSeason) {
  GameDaySave save(false);
  save.exec("UPDATE game SET phase = 'preseason'");
  EXPECT_EQ(save.error("play_next_game"), "there are no games to play in this phase");

  save.exec("UPDATE game SET phase = 'regular_season'");
  save.ok("sim", Json{{"scope", "day"}});  // game 1 is played automatically
  const Json state = save.ok("play_next_game");
  EXPECT_EQ(state["game_day"].dump(), R"({"game_id":3,"started":false})");
  // The command set this mark itself; the test never called `set_managed`.
  EXPECT_EQ(save.rows("SELECT id FROM games WHERE managed = 1"), "3\n");
  // The rest of day 4 is played; the player's game waits for him.
  EXPECT_EQ(save.rows("SELECT id FROM games WHERE home_runs IS NULL ORDER BY id"), "3\n");
  // While the marked game is waiting, the league can't be moved past it.
  EXPECT_EQ(save.error("sim", Json{{"scope", "day"}}), "today's game comes first");

  save.ok("start_game", kNoPick);
  save.ok("game_sim", Json{{"until", "end"}});
  // Game 3 was the last one left for the player, so after it there is nothing to play on to.
  EXPECT_EQ(save.error("play_next_game"), "no game on your schedule");
}

}  // namespace
}  // namespace app::gameday
