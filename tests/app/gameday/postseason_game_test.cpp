// play_next_game in a real postseason: while the player's program is alive but its next game
// does not exist yet, the league is played day by day until bracket progress makes it.
#include <gtest/gtest.h>

#include "tests/app/season/played_year.hpp"

namespace app::test {
namespace {

class PostseasonGame : public PlayedYear {
 protected:
  // Returns how many unplayed games the player's program has in 2027, not the id of one. Zero
  // means the bracket hasn't made the next game yet, or won't.
  std::int64_t next_game_of_player() {
    return count(
        "SELECT COUNT(*) FROM games WHERE year = 2027 AND home_runs IS NULL AND (home_id = " +
        std::to_string(player) + " OR away_id = " + std::to_string(player) + ")");
  }
};

TEST_F(PostseasonGame, PlaysTheLeagueUntilThePlayersNextGameExists) {
  play_until("postseason|2027");
  int waited = 0;
  int played = 0;
  for (int guard = 0; guard < 40; ++guard) {
    // Has to be asked before the command, which may itself play the league until the game exists.
    const bool scheduled = next_game_of_player() > 0;
    const auto reply = dispatch::invoke(context, "play_next_game", Json::object());
    // The refusal is the normal way out, once the program has no further game. The 40 rounds are
    // just a limit.
    if (!reply.ok) {
      EXPECT_EQ(reply.error, "no game on your schedule");
      break;
    }
    if (!scheduled) ++waited;
    const Json& day = reply.value["game_day"];
    ASSERT_TRUE(day.is_object()) << reply.value.dump();
    EXPECT_FALSE(day["started"].get<bool>());
    EXPECT_EQ(count("SELECT managed FROM games WHERE id = " +
                    std::to_string(day["game_id"].get<std::int64_t>())),
              1);
    // The league stays locked until the player's game has been played, in the postseason too.
    EXPECT_EQ(dispatch::invoke(context, "sim", Json{{"scope", "day"}}).error,
              "today's game comes first");

    const Json view = ok("start_game", {{"pick", {{"starter", nullptr}, {"order", nullptr}}}});
    EXPECT_EQ(view["game_id"], day["game_id"]);
    EXPECT_NE(view["stage"], "regular");
    EXPECT_TRUE(ok("game_sim", {{"until", "end"}})["state"]["over"].get<bool>());
    ++played;
  }
  EXPECT_GT(played, 0);
  // Without this, a run in which each next game already existed would pass without trying the
  // waiting at all.
  EXPECT_GT(waited, 0) << "the player's next game never had to wait for the league";
  EXPECT_EQ(count("SELECT COUNT(*) FROM live_games"), 0);
}

}  // namespace
}  // namespace app::test
