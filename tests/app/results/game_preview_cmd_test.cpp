// game_preview: an unplayed game's two teams, the home side's chance and the meetings so far.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

// Game 1 is the unplayed game that most tests preview: 101 visits 102 on day 40, and only these
// two of the four teams get rosters.
class GamePreview : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 4);
    set_game_row();
    add_roster(101);  // away
    add_roster(102);  // home
    add_game(1, 40, 102, 101, {}, {}, true);
  }
};

// A played game of this season answers null, while another season's game and an unknown id are
// both refused. Game 3 has the same teams and day as game 1, so the year alone decides.
TEST_F(GamePreview, PlayedAndForeignGames) {
  add_game(2, 3, 102, 101, 4, 2);
  EXPECT_TRUE(call("game_preview", {{"gameId", 2}}).is_null());
  build().add(league::Game{.id = 3, .year = 2026, .day = 40, .home_id = 102, .away_id = 101});
  EXPECT_EQ(refusal("game_preview", {{"gameId", 3}}), "that game isn't on this season's slate");
  EXPECT_EQ(refusal("game_preview", {{"gameId", 99}}), "that game isn't on this season's slate");
}

// With equal units only the home advantage is left, 0.149 on the log-odds scale, which gives about
// 0.537. The away team comes first in the list, so index 1 is the home side.
TEST_F(GamePreview, EqualTeamsGiveTheHomeEdgeAlone) {
  const Json preview = call("game_preview", {{"gameId", 1}});
  const std::string head =
      R"({"id":1,"week":6,"weekday":"Sat","stage":"regular","conference":true,"rival":false,)"
      R"("teams":)";
  EXPECT_EQ(preview.dump().substr(0, head.size()), head);
  EXPECT_NEAR(preview["home_win"].get<double>(), 0.537181, 1e-6);
  EXPECT_DOUBLE_EQ(preview["home_win"].get<double>(), 1.0 / (1.0 + std::exp(-0.149)));
  EXPECT_EQ(preview["teams"][0]["program_id"], 101);
  EXPECT_EQ(preview["teams"][1]["program_id"], 102);
  EXPECT_EQ(preview["teams"][0]["units"], preview["teams"][1]["units"]);
  EXPECT_EQ(preview["meetings"], Json::array()) << "the first meeting";
}

// Raising every listed rating lifts all four home units by 10 points. The log-odds become 0.149 +
// 2.26 = 2.409, so one point across all the units is worth 0.226, and the chance rises to about
// 0.918.
TEST_F(GamePreview, HomeUnitsTenPointsHigher) {
  db().exec(
      "UPDATE players SET contact = 600, power = 600, eye = 600, speed = 600, c_glove = 600,"
      " if_glove = 600, of_glove = 600, arm = 600, stamina = 600, fastball = 600,"
      " offspeed = 600, control = 600, iq = 600 WHERE program_id = 102");
  const Json preview = call("game_preview", {{"gameId", 1}});
  const Json& away = preview["teams"][0]["units"];
  const Json& home = preview["teams"][1]["units"];
  ASSERT_EQ(home.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(home[i].get<double>() - away[i].get<double>(), 10.0, 1e-9) << i;
  EXPECT_NEAR(preview["home_win"].get<double>(), 0.917511, 1e-6);
  EXPECT_NEAR(preview["home_win"].get<double>(), 1.0 / (1.0 + std::exp(-2.409)), 1e-12);
}

// Team 101 wins on day 3 and loses on day 5, so it stands at one win and one loss, and its streak
// is -1 because the loss came last. The game between 103 and 104 must not show up among the
// meetings.
TEST_F(GamePreview, TeamsCarryStandingsStartersAndBattingLines) {
  build().add(league::Rivalry{101, 102});
  add_game(2, 3, 101, 102, 4, 2);  // 101 at home beats 102
  add_game(3, 5, 102, 101, 1, 0);
  add_game(4, 4, 103, 104, 1, 0);
  // Three of the away side's batting order: two walks and nothing else; a full line; nothing.
  const Json first = call("game_preview", {{"gameId", 1}})["teams"][0]["lineup"];
  // The preview itself chooses the batting order, so a first call finds three players who are in
  // it before any batting lines are stored for them.
  ASSERT_EQ(first.size(), 9u);
  const std::int64_t walker = first[0]["player_id"], hitter = first[1]["player_id"],
                     idle = first[2]["player_id"];
  build().add({league::BattingLine{
                   .game_id = 2, .player_id = walker, .program_id = 101, .pa = 2, .ab = 0, .bb = 2},
               league::BattingLine{.game_id = 3,
                                   .player_id = hitter,
                                   .program_id = 101,
                                   .pa = 5,
                                   .ab = 4,
                                   .h = 2,
                                   .doubles = 1,
                                   .hr = 1,
                                   .sf = 1}});
  const Json preview = call("game_preview", {{"gameId", 1}});
  EXPECT_EQ(preview["rival"], true);
  const Json& away = preview["teams"][0];
  std::vector<std::string> keys;
  for (const auto& item : away.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"program_id", "school", "w", "l", "conf_w", "conf_l",
                                            "rpi_rank", "last10", "streak", "starter", "units",
                                            "lineup"}));
  EXPECT_EQ(away["school"], "School 101");
  EXPECT_EQ(away["w"], 1);
  EXPECT_EQ(away["l"], 1);
  EXPECT_EQ(away["last10"], Json::array({1, 1}));
  EXPECT_EQ(away["streak"], -1);
  EXPECT_TRUE(away["rpi_rank"].is_number());

  const Json& lineup = away["lineup"];
  ASSERT_EQ(lineup.size(), 9u);
  // Entries are looked up by player id, so the checks hold even if the new batting lines change
  // the order.
  std::map<std::int64_t, Json> by_id;
  for (const Json& entry : lineup) by_id[entry["player_id"]] = entry;
  ASSERT_TRUE(by_id.contains(walker) && by_id.contains(hitter) && by_id.contains(idle));
  // Two walks leave no at-bats, so the average must be 0 and not a division by zero. On-base is 2
  // / 2 and slugging is 0, which makes the sum 1.
  EXPECT_EQ(by_id[walker]["avg"], 0.0);
  EXPECT_EQ(by_id[walker]["ops"], 1.0) << "on-base alone";
  EXPECT_EQ(by_id[walker]["pa"], 2);
  EXPECT_EQ(by_id[hitter]["avg"], 0.5);
  // On-base is 2 hits over 4 at-bats plus 1 sacrifice fly, or 0.4. Slugging counts 2 bases for the
  // double and 4 for the home run over 4 at-bats, or 1.5, for a total of 1.9.
  EXPECT_DOUBLE_EQ(by_id[hitter]["ops"].get<double>(), 2.0 / 5.0 + 6.0 / 4.0);
  EXPECT_EQ(by_id[hitter]["hr"], 1);
  // A batter without any line shows zeros, not null.
  EXPECT_EQ(by_id[idle].dump().find(R"("bats":"R","pa":0,"avg":0.0,"ops":0.0,"hr":0)") !=
                std::string::npos,
            true)
      << by_id[idle].dump();
  EXPECT_EQ(by_id[walker]["name"], "Cal Cole");

  // Meetings run from the earliest day, with day 3 before day 5, and each names its own home side,
  // since the host can change from one game to the next.
  ASSERT_EQ(preview["meetings"].size(), 2u);
  EXPECT_EQ(preview["meetings"][0].dump(),
            R"({"game_id":2,"week":1,"weekday":"Thu","stage":"regular","home_id":101,)"
            R"("home_runs":4,"away_runs":2})");
  EXPECT_EQ(preview["meetings"][1]["game_id"], 3);
}

// Both commands must name the same starters. home_week is asked from the home team's side, so its
// ours belongs to teams[1] and its theirs to teams[0].
TEST_F(GamePreview, StartersAreTheHomeWeeksProbableStarters) {
  const Json preview = call("game_preview", {{"gameId", 1}});
  const Json week = call("home_week", {{"programId", 102}});
  ASSERT_EQ(week["games"].size(), 1u);
  EXPECT_EQ(preview["teams"][1]["starter"], week["games"][0]["ours"]);
  EXPECT_EQ(preview["teams"][0]["starter"], week["games"][0]["theirs"]);
}

// Game 1 is an unplayed regular game between the same teams and lies before day 70, yet only the
// played game 2 may be listed. A meeting keeps its own stage, whatever the stage of the game being
// previewed.
TEST_F(GamePreview, APostseasonGameListsTheRegularSeasonMeetings) {
  add_game(2, 3, 101, 102, 4, 2);
  add_game(5, 70, 102, 101, {}, {}, false, "regional");
  const Json preview = call("game_preview", {{"gameId", 5}});
  EXPECT_EQ(preview["stage"], "regional");
  ASSERT_EQ(preview["meetings"].size(), 1u);
  EXPECT_EQ(preview["meetings"][0]["stage"], "regular");
}

}  // namespace
}  // namespace app::results
