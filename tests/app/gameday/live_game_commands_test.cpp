// The running managed game through its commands: start, steps, refusals, the end of the game and
// the automatic game it must equal when the staff makes every decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/gameday/game_day_save.hpp"

namespace app::gameday {
namespace {

using testing::GameDaySave;
using testing::kNoPick;

// Leaves the open decision to the staff. The outer `action` is the command's argument; the stored
// list holds just the inner object.
const Json kStaff = Json{{"action", Json{{"kind", "staff"}}}};

// Takes any text, so that a test can also send a goal that doesn't exist.
Json sim_until(const char* until) { return Json{{"until", until}}; }

// The default save has game 1 marked as managed. Tests that need it unmarked build their own
// GameDaySave with `false`.
class LiveGameCommands : public ::testing::Test, public GameDaySave {};

TEST_F(LiveGameCommands, RefusalsComeInTheirOrder) {
  // Not marked: nothing is today's game.
  GameDaySave unmarked(false);
  EXPECT_EQ(unmarked.error("game_sim", sim_until("pause")), "no game today");
  EXPECT_EQ(unmarked.error("game_action", kStaff), "no game today");
  EXPECT_EQ(unmarked.error("start_game", kNoPick), "no game today");

  // Now the game is marked but has no live row, which gives a different refusal from having no
  // game at all.
  EXPECT_EQ(error("game_sim", sim_until("pause")), "the game hasn't started");
  EXPECT_EQ(error("game_action", kStaff), "the game hasn't started");
  EXPECT_EQ(error("start_game", Json{{"pick", Json{{"starter", 255}, {"order", nullptr}}}}),
            "he isn't on your staff");
  // The bad pick was refused before anything was stored, so the start can still be made below.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM live_games"), "0\n");

  ok("start_game", kNoPick);
  // Keeps the stored sides and actions to show that a second start is refused without rebuilding
  // the game under way.
  const std::string sides = rows("SELECT sides, actions FROM live_games");
  EXPECT_EQ(error("start_game", kNoPick), "the game is under way");
  EXPECT_EQ(rows("SELECT sides, actions FROM live_games"), sides);
}

TEST_F(LiveGameCommands, AnActionThatDoesNotReadIsAnArgumentRefusal) {
  ok("start_game", kNoPick);
  const std::string message = error("game_action", Json{{"action", Json{{"kind", "bribe"}}}});
  // The fixed head of the message is compared exactly and the cause is searched for after it, so
  // the rest of the wording is left open.
  EXPECT_TRUE(message.starts_with("invalid args `action` for command `game_action`: "));
  EXPECT_NE(message.find("unknown variant `bribe`"), std::string::npos) << message;
  EXPECT_NE(error("game_sim", sim_until("forever")).find("unknown variant `forever`"),
            std::string::npos);
  // Neither the unreadable action nor the unknown goal reached the list: it is still the empty one
  // from the start.
  EXPECT_EQ(stored_actions(), "[]\n");
}

TEST_F(LiveGameCommands, StartStopsAtTheFirstPlateAppearanceAfterTheDaysOtherGames) {
  const Json view = ok("start_game", kNoPick);
  // Game 9 was played before and game 2 is the day's other game. Game 1 must be missing, as it has
  // no score until it ends.
  EXPECT_EQ(rows("SELECT id FROM games WHERE home_runs IS NOT NULL ORDER BY id"), "2\n9\n");
  // The columns read: game 1, the player on side 1 (home), and no decision taken yet.
  EXPECT_EQ(rows("SELECT game_id, user_side, actions FROM live_games"), "1|1|[]\n");
  EXPECT_TRUE(view["started"].get<bool>());
  EXPECT_EQ(view["state"]["inning"], 1);
  EXPECT_TRUE(view["state"]["top"].get<bool>());
  EXPECT_EQ(view["state"]["plays"], Json::array());
  // The player is at home, so he fields first: the fielding calls are open.
  EXPECT_EQ(view["state"]["calls"], Json::parse(R"(["normal","walk"])"));
  // Choices made before the game are empty arrays once it has started, not null and not missing.
  for (const char* key : {"starters", "card", "start_odds", "bat_odds"})
    EXPECT_EQ(view[key], Json::array()) << key;
  EXPECT_EQ(ok("game_day", kNoPick).dump(), view.dump()) << "game_day shows the game under way";
}

TEST_F(LiveGameCommands, PauseAndRefusalsLeaveTheGameWhereItStood) {
  ok("start_game", kNoPick);
  // To the bottom of the 1st, where the player's team bats.
  const Json bottom = ok("game_sim", sim_until("half"));
  // The refusals below depend on the player's team batting, so the test stops here if it isn't.
  ASSERT_FALSE(bottom["state"]["top"].get<bool>());
  const std::string actions = stored_actions();
  // A pause plays nothing: the reply must be the same text and the stored actions must not grow.
  const Json paused = ok("game_sim", sim_until("pause"));
  EXPECT_EQ(paused.dump(), bottom.dump());
  EXPECT_EQ(stored_actions(), actions);

  struct Case {
    Json action;
    const char* refusal;
  };
  // Each action reads well but doesn't fit this moment. The bases are still empty because the half
  // has only just begun, which is why a runner for second base is refused.
  const Case cases[] = {
      {Json{{"kind", "call"}, {"call", "walk"}}, "only the team in the field can walk him"},
      {Json{{"kind", "pitcher"}, {"id", 155}}, "your team is batting"},
      {Json{{"kind", "pinch_hit"}, {"id", 9999}}, "he isn't on the bench"},
      {Json{{"kind", "pinch_run"}, {"id", 110}, {"base", 2}}, "nobody's on that base"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error("game_action", Json{{"action", c.action}}), c.refusal) << c.action.dump();
    // Checked after each case, so an action that was stored in spite of its refusal is blamed on
    // the case that did it.
    EXPECT_EQ(stored_actions(), actions) << c.action.dump();
  }
  EXPECT_EQ(ok("game_sim", sim_until("pause")).dump(), paused.dump());
}

TEST_F(LiveGameCommands, ASubstitutionLeavesTheSamePlateAppearanceOpen) {
  ok("start_game", kNoPick);
  // The state is copied out of the reply, so it stays as it was while later commands move the game
  // on.
  const Json before = ok("game_sim", sim_until("half"))["state"];
  const Json home = before["teams"][1];
  // A position in the lineup counted from 0, used below as an index to find the man at bat.
  const std::size_t up = home["up"].get<std::size_t>();
  ASSERT_FALSE(home["bench"].empty());
  // Bench entries are bare ids, unlike lineup entries, which are objects with an `id`. The assert
  // above makes sure there is a first one.
  const std::int64_t hitter = home["bench"][0].get<std::int64_t>();

  const Json after =
      ok("game_action", Json{{"action", Json{{"kind", "pinch_hit"}, {"id", hitter}}}})["state"];
  // A substitution is no plate appearance: plays, outs and the place in the order stay, and only
  // the man standing in that place changes.
  EXPECT_EQ(after["plays"], before["plays"]);
  EXPECT_EQ(after["outs"], before["outs"]);
  EXPECT_EQ(after["teams"][1]["up"], up);
  EXPECT_EQ(after["teams"][1]["lineup"][up]["id"], hitter);
  EXPECT_EQ(after["subs"].size(), before["subs"].size() + 1);
  EXPECT_EQ(after["subs"].back()["kind"], "pinch_hitter");
  // The man used is off the bench, and the one he replaced doesn't join it, so there is one entry
  // fewer.
  EXPECT_EQ(after["bench_odds"].size(), before["bench_odds"].size() - 1);
  // The action is appended as it was sent, without the outer `action` argument.
  EXPECT_EQ(Json::parse(stored_actions()).back(), (Json{{"kind", "pinch_hit"}, {"id", hitter}}));
}

TEST_F(LiveGameCommands, HalfFromTheTopOfTheFourthStopsAtTheBottomOfTheFourth) {
  ok("start_game", kNoPick);
  Json state;
  // Each call moves on one half inning. From the top of the 1st the stops are bottom 1, top 2,
  // bottom 2, top 3, bottom 3 and top 4, so the sixth call is the one that breaks out.
  for (int guard = 0; guard < 6; ++guard) {
    state = ok("game_sim", sim_until("half"))["state"];
    if (state["inning"] == 4) break;
  }
  ASSERT_EQ(state["inning"], 4);
  ASSERT_TRUE(state["top"].get<bool>());
  const Json stored_before = Json::parse(stored_actions());
  const std::size_t plays_before = state["plays"].size();

  const Json bottom = ok("game_sim", sim_until("half"))["state"];
  EXPECT_EQ(bottom["inning"], 4);
  EXPECT_FALSE(bottom["top"].get<bool>());
  EXPECT_EQ(bottom["outs"], 0);
  ASSERT_GT(bottom["plays"].size(), plays_before);
  // The last play logged belongs to the top half, so the stop came before the first batter of the
  // bottom.
  EXPECT_TRUE(bottom["plays"].back()["top"].get<bool>()) << "no play of the bottom half yet";

  const Json stored = Json::parse(stored_actions());
  ASSERT_GE(stored.size(), stored_before.size() + 3) << "three outs take three decisions";
  // Running on only appends: the earlier decisions must stand unchanged at the front, and what
  // follows them is staff decisions alone.
  for (std::size_t i = 0; i < stored_before.size(); ++i) EXPECT_EQ(stored[i], stored_before[i]);
  for (std::size_t i = stored_before.size(); i < stored.size(); ++i)
    EXPECT_EQ(stored[i], (Json{{"kind", "staff"}})) << i;
}

TEST_F(LiveGameCommands, EndWritesTheResultAndAnswersTheEndedGame) {
  ok("start_game", kNoPick);
  const Json view = ok("game_sim", sim_until("end"));
  // Ending the game removes the live row and writes the score to `games`, while the reply still
  // carries the finished state.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM live_games"), "0\n");
  EXPECT_EQ(rows("SELECT home_runs IS NOT NULL, managed FROM games WHERE id = 1"), "1|1\n");

  const Json& state = view["state"];
  EXPECT_TRUE(state["over"].get<bool>());
  // With no plate appearance to come there is nothing to advise on: single values turn null and
  // lists turn empty.
  EXPECT_TRUE(state["odds"].is_null());
  EXPECT_TRUE(state["advice"].is_null());
  for (const char* key : {"calls", "bench_odds", "pen_odds"})
    EXPECT_EQ(state[key], Json::array()) << key;
  // Built after the commit: program 1 has game 9 (won away) and this one, program 2 only this.
  const Json& teams = view["teams"];
  // Wins and losses are summed because either team may win. Program 1 must come to 1 + 1 = 2
  // games, program 2 to 0 + 1 = 1.
  EXPECT_EQ(teams[1]["w"].get<int>() + teams[1]["l"].get<int>(), 2);
  EXPECT_EQ(teams[0]["w"].get<int>() + teams[0]["l"].get<int>(), 1);
  const auto runs = [&](int side) { return state["teams"][side]["runs"].get<int>(); };
  // A home win makes it 1 + 1 = 2; after a loss the one from game 9 remains.
  EXPECT_EQ(teams[1]["w"].get<int>(), runs(1) > runs(0) ? 2 : 1) << "game 9 was a win";
  // The query puts the home score first, while side 0 is the visitors, so the two are turned round
  // here.
  EXPECT_EQ(rows("SELECT home_runs, away_runs FROM games WHERE id = 1"),
            std::to_string(runs(1)) + "|" + std::to_string(runs(0)) + "\n");
  // The player's own box line carries his season line with this game in it.
  const std::string starter =
      std::to_string(state["teams"][1]["pitching"][0]["player_id"].get<int>());
  EXPECT_FALSE(view["players"][starter]["pitching"].is_null());

  // The game is played and its live row is gone, so the refusal is that of a day without a game.
  EXPECT_EQ(error("game_sim", sim_until("pause")), "no game today");
}

// "side:player:decision" of every pitching line with a decision, away side first.
std::vector<std::string> decisions(const Json& teams) {
  // Gives strings such as "1:151:W". Both the game view and the stored box score have this shape,
  // so their results can be compared directly; lines with a null decision are skipped.
  std::vector<std::string> out;
  for (int side = 0; side < 2; ++side)
    for (const Json& line : teams[side]["pitching"])
      if (!line["decision"].is_null())
        out.push_back(std::to_string(side) + ":" + line["player_id"].dump() + ":" +
                      line["decision"].get<std::string>());
  return out;
}

TEST_F(LiveGameCommands, TheEndedGamesViewCarriesTheDecisionsOfItsResult) {
  ok("start_game", kNoPick);
  const std::vector<std::string> shown =
      decisions(ok("game_sim", sim_until("end"))["state"]["teams"]);
  // The box score is read back from the save, so the decisions shown at the end have to be the
  // ones that were stored.
  const std::vector<std::string> stored = decisions(ok("box_score", {{"gameId", 1}})["teams"]);
  EXPECT_EQ(shown, stored);
  // The colon in ":W" and ":L" makes the whole decision match, not just its last letter. Other
  // decisions may appear and aren't counted.
  const auto count = [&](const char* decision) {
    return std::count_if(shown.begin(), shown.end(),
                         [&](const std::string& d) { return d.ends_with(decision); });
  };
  EXPECT_EQ(count(":W"), 1);
  EXPECT_EQ(count(":L"), 1);
}

TEST_F(LiveGameCommands, ActionsTheGameNeverReachesAreRefusedAndNothingIsWritten) {
  ok("start_game", kNoPick);
  Json staff = Json::array();
  // 400 staff decisions are more than the game takes, so replaying them runs out of game before it
  // runs out of actions.
  for (int i = 0; i < 400; ++i) staff.push_back(Json{{"kind", "staff"}});
  exec("UPDATE live_games SET actions = '" + staff.dump() + "'");
  EXPECT_EQ(error("game_sim", sim_until("pause")), "the game is over");
  EXPECT_EQ(error("game_action", kStaff), "the game is over");
  // A further action would have made the text longer, so an unchanged length shows that nothing
  // was appended.
  EXPECT_EQ(rows("SELECT length(actions) FROM live_games"),
            std::to_string(staff.dump().size()) + "\n");
  // "∅" is how `rows` prints NULL. Although the replay reached the end of the game, it must not
  // write a score or box lines.
  EXPECT_EQ(rows("SELECT home_runs FROM games WHERE id = 1"), "∅\n");
  EXPECT_EQ(rows("SELECT COUNT(*) FROM batting_lines WHERE game_id = 1"), "0\n");
}

TEST_F(LiveGameCommands, StoredSidesThatBreakTheGamesShapeAreADamagedSave) {
  ok("start_game", kNoPick);
  // `rows` ends its text with a newline, which the JSON parser skips as white space.
  Json sides = Json::parse(rows("SELECT sides FROM live_games"));
  // Side 1 is the home team. Dropping the last of its nine entries leaves 8, which is what the
  // message must say.
  sides[1]["lineup"].erase(sides[1]["lineup"].size() - 1);
  exec("UPDATE live_games SET sides = '" + sides.dump() + "'");
  // Viewing the game reads the stored sides just as playing on does, so both commands must report
  // the damage.
  for (const char* command : {"game_sim", "game_day"}) {
    // Compared through std::string, since two char pointers would be compared by address.
    const Json args = command == std::string("game_sim") ? sim_until("pause") : kNoPick;
    const std::string message = error(command, args);
    EXPECT_EQ(message,
              "save file is damaged: the home side of the live game has 8 lineup "
              "entries, expected 9")
        << command;
  }
  exec("UPDATE live_games SET actions = '[{\"kind\":\"staff\"'");
  EXPECT_TRUE(error("game_sim", sim_until("pause")).starts_with("save file is damaged: "));
  EXPECT_EQ(rows("SELECT home_runs FROM games WHERE id = 1"), "∅\n");
}

// Staff everywhere is the automatic game: the same score, line score, box lines, play log and
// league day sums as `sim` writes for that game from the same save.
TEST(StaffEverywhere, IsTheAutomaticGame) {
  // `false` leaves game 1 unmarked, so `sim` plays it by itself and its record becomes the
  // yardstick for the two managed saves.
  GameDaySave automatic(false);
  automatic.ok("sim", Json{{"scope", "day"}});
  const std::string expected = automatic.game_one_record();
  // Makes sure there is a record at all; otherwise empty ones would compare equal and prove
  // nothing.
  ASSERT_NE(expected.find("|"), std::string::npos);

  GameDaySave ended(true);
  ended.ok("start_game", kNoPick);
  ended.ok("game_sim", Json{{"until", "end"}});
  EXPECT_EQ(ended.game_one_record(), expected);

  // The same game again, one decision per command, so the state goes through the stored actions at
  // each step instead of running through in one call.
  GameDaySave stepped(true);
  stepped.ok("start_game", kNoPick);
  int steps = 0;
  // The limit keeps a game that never ends from hanging the test. Finishing breaks out with
  // `steps` below 400; running out leaves it at exactly 400 and fails the check below.
  for (Json view; steps < 400; ++steps) {
    view = stepped.ok("game_action", kStaff);
    if (view["state"]["over"].get<bool>()) break;
  }
  EXPECT_LT(steps, 400);
  EXPECT_EQ(stepped.game_one_record(), expected);
  // The last single action closes the game just as running to the end does.
  EXPECT_EQ(stepped.rows("SELECT COUNT(*) FROM live_games"), "0\n");
}

}  // namespace
}  // namespace app::gameday
