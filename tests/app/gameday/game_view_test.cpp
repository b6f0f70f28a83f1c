// The game view as the game-day commands answer it: the pre-game view with the starter choice,
// card and odds; pitch limits before and during the game; week, weekday, classes, records and
// the fixed key order that makes equal states give equal replies.
#include <gtest/gtest.h>

#include "tests/app/gameday/game_day_save.hpp"

namespace app::gameday {
namespace {

using testing::GameDaySave;
using testing::kNoPick;

// The names come out in the order the object iterates them, so comparing with a vector literal
// checks their order as well as their presence. Sorting them here would take the order out of the
// test.
std::vector<std::string> keys(const Json& object) {
  std::vector<std::string> out;
  for (const auto& item : object.items()) out.push_back(item.key());
  return out;
}

// Sets only the starter and leaves the batting order null. The argument is Json, so a null starter
// could be passed as well as an id.
Json pick(Json starter) { return Json{{"pick", Json{{"starter", starter}, {"order", nullptr}}}}; }

// GoogleTest builds a new fixture object for each test, and with it a new GameDaySave base, so the
// rows one test changes through `exec` are not carried into the next by the object.
class GameView : public ::testing::Test, public GameDaySave {};

TEST_F(GameView, PregameViewWritesNothingAndFollowsThePick) {
  // Joins the score of each game and the number of live games in one string. A view that wrote
  // either would change it; the same query is run again after the picks.
  const std::string before =
      rows("SELECT id, home_runs FROM games ORDER BY id") + rows("SELECT COUNT(*) FROM live_games");
  const Json view = ok("game_day", kNoPick);
  EXPECT_FALSE(view["started"].get<bool>());
  EXPECT_EQ(view["state"]["plays"], Json::array());
  EXPECT_FALSE(view["state"]["over"].get<bool>());

  // Six pitchers; 151 pitched 110 pitches the day before and cannot start, so he is last.
  const Json& starters = view["starters"];
  // Asserted, because `back()` needs an element and the loops below index by this size.
  ASSERT_EQ(starters.size(), 6u);
  EXPECT_EQ(starters.back(), 151);
  EXPECT_FALSE(view["players"]["151"]["readiness"]["start_available"].get<bool>());
  // Stops one short of the end: with six starters it checks indexes 0 to 4, the men who can start.
  // Writing `i + 1 < size` also avoids an unsigned `size - 1`.
  for (std::size_t i = 0; i + 1 < starters.size(); ++i)
    EXPECT_TRUE(
        view["players"][std::to_string(starters[i].get<int>())]["readiness"]["start_available"]
            .get<bool>());
  // The odds run parallel to the starters, entry by entry. Equal sizes are asserted first, since
  // the loop indexes both arrays with the same `i`.
  ASSERT_EQ(view["start_odds"].size(), starters.size());
  for (std::size_t i = 0; i < starters.size(); ++i)
    EXPECT_EQ(view["start_odds"][i]["id"], starters[i]);
  EXPECT_EQ(view["card"].size(), 9u);
  // Lineup then bench of the player's side (home), each against the visitors' starter.
  const Json& home = view["state"]["teams"][1];
  // Nine lineup entries come first and one for each bench player follows. The loop compares the
  // ids of the first nine; the bench part is checked by its count alone.
  ASSERT_EQ(view["bat_odds"].size(), 9u + home["bench"].size());
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(view["bat_odds"][i]["id"], home["lineup"][i]["id"]);
  const double reach = view["bat_odds"][0]["odds"]["reach"].get<double>();
  // Both bounds are strict, so a chance left at zero or a certain one fails.
  EXPECT_GT(reach, 0.0);
  EXPECT_LT(reach, 1.0);

  // Another starter: the preview's home pitcher follows the pick.
  const Json other = ok("game_day", pick(154));
  EXPECT_EQ(other["state"]["teams"][1]["pitcher"]["id"], 154);
  // A second, different pick right after 154 shows that each view answers its own argument and
  // that the earlier pick doesn't stick.
  EXPECT_EQ(ok("game_day", pick(153))["state"]["teams"][1]["pitcher"]["id"], 153);
  EXPECT_EQ(
      rows("SELECT id, home_runs FROM games ORDER BY id") + rows("SELECT COUNT(*) FROM live_games"),
      before);
  // 255 is a real pitcher, but of the other team, so the refusal is about whose staff he is on.
  EXPECT_EQ(error("game_day", pick(255)), "he isn't on your staff");
}

TEST_F(GameView, PitchLimitsBeforeAndDuringTheGame) {
  // Readiness 100 and stamina 55: a starter may throw 100 pitches, a reliever 43. The
  // opposing relievers (stamina 50) may throw 40 either way.
  const Json pregame = ok("game_day", kNoPick);
  // The limits below rest on this figure, so it is checked first: with another readiness the 100
  // and 43 would have no footing.
  EXPECT_EQ(pregame["players"]["155"]["readiness"]["percent"], 100);
  // Before the game he carries the starter's figure. The same man falls from 100 to 43 below, once
  // the game is on and he is a reliever.
  EXPECT_EQ(pregame["players"]["155"]["limit"], 100) << "the player's reliever, before the game";
  EXPECT_EQ(pregame["players"]["255"]["limit"], 40);

  const Json live = ok("start_game", kNoPick);
  EXPECT_EQ(live["players"]["155"]["limit"], 43) << "the player's reliever, during the game";
  EXPECT_EQ(live["players"]["255"]["limit"], 40);
  // The staff chose the starter, so his id is read from the state. It becomes a string because
  // `players` is keyed by the id as text.
  const std::string starter = std::to_string(live["state"]["teams"][1]["pitcher"]["id"].get<int>());
  EXPECT_EQ(live["players"][starter]["limit"], 100);
  // The limit appears twice in the reply, under `players` and on the pitcher in the state, and the
  // two must agree.
  EXPECT_EQ(live["state"]["teams"][1]["pitcher"]["limit"], 100);
}

TEST_F(GameView, WeekAndWeekdayOfTheGamesDay) {
  struct Case {
    int day;
    int week;
    const char* weekday;
  };
  // Day 20 is later than each day tried below, so games 3 and 4 can't come before games 1 and 2 or
  // share their day.
  exec("UPDATE games SET day = 20 WHERE id IN (3, 4)");
  // Days count from 0, a Monday. The cases fit week = day / 7 + 1: day 6 gives 0 + 1 = 1 and is
  // the Sunday, day 7 gives 1 + 1 = 2 and is a Monday again.
  for (const Case c : {Case{0, 1, "Mon"}, Case{6, 1, "Sun"}, Case{7, 2, "Mon"}}) {
    // Both games move together, so they go on sharing one day.
    exec("UPDATE games SET day = " + std::to_string(c.day) + " WHERE id IN (1, 2)");
    const Json view = ok("game_day", kNoPick);
    EXPECT_EQ(view["week"], c.week) << c.day;
    EXPECT_EQ(view["weekday"], c.weekday) << c.day;
  }
}

TEST_F(GameView, ClassesNamesAndRecords) {
  struct Case {
    int hs_class;
    const char* code;
  };
  // The season is 2026, and the code follows 2026 minus `hs_class`: 0 is FR, 1 is SO, 3 is SR. The
  // last two cases lie just outside at 4 and -1 and give "--" instead of an error.
  for (const Case c :
       {Case{2026, "FR"}, Case{2025, "SO"}, Case{2023, "SR"}, Case{2022, "--"}, Case{2027, "--"}}) {
    exec("UPDATE players SET hs_class = " + std::to_string(c.hs_class) + " WHERE id = 201");
    EXPECT_EQ(ok("game_day", kNoPick)["players"]["201"]["class"], c.code) << c.hs_class;
  }
  const Json view = ok("game_day", kNoPick);
  // A reference into `view`, which therefore has to stay alive as long as `player` is used.
  const Json& player = view["players"]["201"];
  EXPECT_EQ(player["name"], "Cal Cole");
  EXPECT_EQ(player["last"], "Cole");
  EXPECT_EQ(player["face_key"], "201|Cal Cole|Dallas, TX");
  // No line at all is null, which keeps it apart from a line of zeros.
  EXPECT_TRUE(player["batting"].is_null()) << "no game played this season";
  // Program 2 has played nothing: 0-0. Program 1 won game 9 away (1-1 is no home win).
  EXPECT_EQ(view["teams"][0]["program_id"], 2);
  EXPECT_EQ(view["teams"][0]["w"], 0);
  EXPECT_EQ(view["teams"][0]["l"], 0);
  EXPECT_EQ(view["teams"][1]["w"], 1);
  EXPECT_EQ(view["teams"][1]["l"], 0);
  EXPECT_EQ(view["players"]["151"]["pitching"]["player_id"], 151);
  // The side is an index into `teams`: 0 is the visitors, 1 the home team.
  EXPECT_EQ(view["user_side"], 1);
  EXPECT_EQ(view["stage"], "regular");
}

TEST_F(GameView, KeysComeInTheirOrderAndEqualStatesGiveEqualReplies) {
  const Json view = ok("start_game", kNoPick);
  const std::string hitter =
      std::to_string(view["state"]["teams"][1]["lineup"][0]["id"].get<int>());
  const std::string pitcher = std::to_string(view["state"]["teams"][1]["pitcher"]["id"].get<int>());
  // The whole list is compared, so a key that is added, dropped or moved fails here. The four
  // pre-game lists keep their place even though the game has started.
  EXPECT_EQ(keys(view), (std::vector<std::string>{"game_id", "started", "stage", "week", "weekday",
                                                  "user_side", "teams", "players", "state",
                                                  "starters", "card", "start_odds", "bat_odds"}));
  EXPECT_EQ(keys(view["teams"][0]),
            (std::vector<std::string>{"program_id", "school", "nickname", "colors", "w", "l"}));
  EXPECT_EQ(
      keys(view["players"]["101"]),
      (std::vector<std::string>{"name", "last", "face_key", "class", "listed", "hand", "ratings",
                                "ovr", "condition", "readiness", "limit", "batting", "pitching"}));
  EXPECT_EQ(view["players"][hitter]["ovr"].size(), 9u);
  EXPECT_EQ(view["players"][pitcher]["ovr"].size(), 2u);
  // Json compares numbers by value, so whole 55s here match ratings held as floating point.
  EXPECT_EQ(view["players"][pitcher]["ratings"], Json::parse("[55,55,55,55,55]"));
  // A hitter has a condition and a pitcher a readiness. The one that doesn't apply is null, not
  // left out.
  EXPECT_TRUE(view["players"][hitter]["readiness"].is_null());
  EXPECT_TRUE(view["players"][pitcher]["condition"].is_null());
  EXPECT_EQ(keys(view["state"]), (std::vector<std::string>{
                                     "inning", "top", "outs", "over", "bases", "teams", "plays",
                                     "subs", "calls", "advice", "odds", "bench_odds", "pen_odds"}));
  EXPECT_EQ(keys(view["state"]["teams"][0]),
            (std::vector<std::string>{"lineup", "up", "pitcher", "bench", "bullpen", "runs", "hits",
                                      "errors", "innings", "batting", "pitching"}));
  EXPECT_EQ(keys(view["state"]["odds"]), (std::vector<std::string>{"reach", "k", "hr"}));

  // The box lines read below need plays, so the game is run on to the next half inning first.
  const Json later = ok("game_sim", Json{{"until", "half"}});
  const Json& line = later["state"]["teams"][0]["batting"][0];
  EXPECT_EQ(keys(line),
            (std::vector<std::string>{"player_id", "position", "entered", "pa",  "ab",  "r",  "h",
                                      "doubles",   "triples",  "hr",      "rbi", "bb",  "so", "hbp",
                                      "sb",        "cs",       "sf",      "sh",  "fo",  "po", "a",
                                      "e",         "oaa",      "rng",     "arm", "frm", "fld"}));
  EXPECT_EQ(keys(later["state"]["teams"][1]["pitching"][0]),
            (std::vector<std::string>{"player_id", "started", "outs", "bf", "pitches", "h", "r",
                                      "er", "bb", "so", "hbp", "hr", "def", "decision"}));
  // Compared as text, so key order and the way numbers are printed count too. Neither asking for
  // the view nor a pause may move the game.
  EXPECT_EQ(ok("game_day", kNoPick).dump(), later.dump());
  EXPECT_EQ(ok("game_sim", Json{{"until", "pause"}}).dump(), later.dump());
}

}  // namespace
}  // namespace app::gameday
