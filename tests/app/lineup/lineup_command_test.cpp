// The lineup command: the card in force beside the automatic card, the players' rows, the
// readiness day and the rested starters, on small leagues.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/lineup/lineup_command_save.hpp"

namespace app::lineup {
namespace {

using testing::full_card;
using testing::full_program;
using testing::LineupCommandSave;

// Keys come back in the object's own iteration order, so comparing them with a list checks the
// order of the fields as well as their names.
std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Programs 1 and 2 with full rosters (hitters x01-x13, pitchers x51-x56); program 1 is the
// player's; they meet, unplayed, on days 3 and 5.
class LineupCommand : public ::testing::Test, public LineupCommandSave {
 protected:
  // Unlike the fixture for the changes tests, this one stores no card. A test that needs one calls
  // full_card before its first view().
  void SetUp() override {
    full_program(save, 1);
    full_program(save, 2);
    save.game(1, 3, 1, 2, false);
    save.game(2, 5, 2, 1, false);
    choose(1);
  }
  // The check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns
  // a value. The first call also moves the connection into the session, so later SQL has to go
  // through db() and not `save.connection`.
  Json view() {
    const dispatch::Reply reply = ask("lineup");
    EXPECT_TRUE(reply.ok) << reply.error;
    return reply.value;
  }
};

TEST_F(LineupCommand, WithoutASavedCardTheAutomaticCardIsInForce) {
  // Ratings are stored in tenths: 513 is a stamina of 51.3, 800 is 80 and 360 is 36. The uneven
  // values make the rounding and the rotation order below visible.
  save.connection.exec("UPDATE players SET stamina = 513 WHERE id = 151");
  save.connection.exec("UPDATE players SET stamina = 800, control = 360 WHERE id = 152");
  const Json v = view();
  EXPECT_EQ(keys_of(v),
            (std::vector<std::string>{"custom", "card", "auto", "hitters", "pitchers",
                                      "readiness_day", "next_game_day", "sits", "weekly_starts"}));
  EXPECT_EQ(keys_of(v["hitters"][0]),
            (std::vector<std::string>{"player_id", "name", "listed", "bats", "ovr_at", "batting",
                                      "fielding", "stats", "fielding_stats", "condition"}));
  EXPECT_EQ(
      keys_of(v["pitchers"][0]),
      (std::vector<std::string>{"player_id", "name", "listed", "sp", "rp", "stamina", "pitching",
                                "stats", "readiness", "start_limit", "relief_limit"}));
  EXPECT_EQ(v["custom"], false);
  EXPECT_EQ(v["card"], v["auto"]);
  const Json& card = v["auto"];
  EXPECT_EQ(card["order"].size(), 9u);
  // 152's starter rating is 48.76, below the 50 of 153 and 154, so it drops to fourth. 151 comes
  // just above them at 50.1 thanks to its extra stamina.
  EXPECT_EQ(card["rotation"], Json({151, 153, 154, 152})) << "152 is the weakest starter";
  EXPECT_EQ(card["closer"], 155);
  EXPECT_EQ(card["setup"], 156);
  EXPECT_EQ(card["depth"].size(), 9u);

  EXPECT_EQ(v["next_game_day"], 3);
  EXPECT_EQ(v["readiness_day"], 3) << "before any game: the program's first game day";
  EXPECT_EQ(v["sits"], Json::array());
  ASSERT_EQ(v["hitters"].size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    const Json& h = v["hitters"][i];
    EXPECT_EQ(h["player_id"], 101 + static_cast<std::int64_t>(i)) << "by player id";
    EXPECT_EQ(h["condition"], 100);
    EXPECT_TRUE(h["stats"].is_null());
    EXPECT_EQ(h["fielding_stats"], Json::array());
  }
  EXPECT_EQ(v["hitters"][0]["name"], "Cal Cole");
  EXPECT_EQ(v["hitters"][0]["listed"], "C");
  EXPECT_EQ(v["hitters"][0]["batting"], Json({50, 50, 50, 50}));

  ASSERT_EQ(v["pitchers"].size(), 6u);
  for (const Json& p : v["pitchers"]) {
    // The limits follow from stamina in points. For 151, 51.3 + 45 = 96.3 gives a start limit of
    // 96, and 0.6 x 51.3 + 10 = 40.78 gives a relief limit of 41. For 152 they are 125 and 58, for
    // the others 95 and 40.
    const double s = p["player_id"] == 151 ? 51.3 : p["player_id"] == 152 ? 80.0 : 50.0;
    EXPECT_EQ(p["readiness"]["percent"], 100);
    EXPECT_EQ(p["start_limit"], std::lround(s + 45)) << p["player_id"];
    EXPECT_EQ(p["relief_limit"], std::lround(0.6 * s + 10)) << p["player_id"];
  }
  EXPECT_EQ(v["pitchers"][0]["stamina"], 51);
  EXPECT_EQ(v["pitchers"][0]["start_limit"], 96);
  EXPECT_EQ(v["pitchers"][0]["relief_limit"], 41);
  EXPECT_EQ(v["pitchers"][1]["sp"], 49) << "(8 x 80 + 33 x 50 + 19 x 50 + 26 x 36 + 14 x 50) / 100";
  EXPECT_EQ(v["pitchers"][1]["rp"], 47) << "(3 x 80 + 33 x 50 + 19 x 50 + 30 x 36 + 15 x 50) / 100";

  // Nine lists, as many as there are lineup spots, each with 101 entries, as many as the whole
  // numbers a rest line can take from 0 to 100.
  ASSERT_EQ(v["weekly_starts"].size(), 9u);
  for (const Json& list : v["weekly_starts"]) {
    ASSERT_EQ(list.size(), 101u);
    EXPECT_EQ(list[0], 4.0);
  }
}

TEST_F(LineupCommand, AValidSavedCardIsInForceWithTheStaffDepthChartWhenItHasNone) {
  full_card(save, 1);
  const Json v = view();
  EXPECT_EQ(v["custom"], true);
  EXPECT_EQ(v["card"]["order"], testing::full_order(1));
  EXPECT_EQ(v["card"]["rotation"], Json({151, 152, 153, 154}));
  EXPECT_EQ(v["card"]["closer"], 155);
  EXPECT_EQ(v["card"]["setup"], 156);
  // full_card writes no depth rows, so the chart shown must equal what auto_depth returns for the
  // same nine. The card still counts as custom.
  const dispatch::Reply staff = ask("auto_depth", {{"order", testing::full_order(1)}});
  ASSERT_TRUE(staff.ok) << staff.error;
  EXPECT_EQ(v["card"]["depth"], staff.value);
}

TEST_F(LineupCommand, ASavedCardWhoseCloserLeftGivesWayButStaysStored) {
  full_card(save, 1);
  // One departed player puts the whole saved card out of force, not just his role. Reading the
  // lineup deletes nothing, so the 15 rows, his own included, are still there afterwards.
  save.connection.exec("UPDATE players SET status = 'departed' WHERE id = 155");
  const Json v = view();
  EXPECT_EQ(v["custom"], false);
  EXPECT_EQ(v["card"], v["auto"]);
  EXPECT_EQ(card_rows(), 15);
  EXPECT_EQ(count("SELECT COUNT(*) FROM lineup_cards WHERE kind = 'closer' AND player_id = 155"),
            1);
}

TEST(LineupStaff, TheBullpenTakesWhatTheRotationLeaves) {
  struct Case {
    std::vector<const char*> pitchers;  // ids 351.. in order
    std::size_t rotation;
    Json closer;
    Json setup;
  };
  // The rotation is filled first, then the closer, then the setup man. Four pitchers all go to the
  // rotation, even the RP, and leave no closer. With five, the four SP start and 352 closes, with
  // nobody left for setup.
  const Case cases[] = {
      {{"SP", "SP", "RP", "SP"}, 4, nullptr, nullptr},
      {{"SP", "RP", "SP", "SP", "SP"}, 4, 352, nullptr},
      {{"SP", "SP"}, 2, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    LineupCommandSave s;
    s.save.program(3);
    // Nine hitters are needed here, or the command would refuse the roster before it showed any
    // staff.
    for (std::int64_t i = 0; i < 9; ++i) s.save.player(301 + i, 3, testing::kFillCodes[i]);
    for (std::size_t i = 0; i < c.pitchers.size(); ++i)
      s.save.player(351 + static_cast<std::int64_t>(i), 3, c.pitchers[i]);
    s.choose(3);
    const dispatch::Reply reply = s.ask("lineup");
    ASSERT_TRUE(reply.ok) << reply.error;
    const Json& card = reply.value["auto"];
    EXPECT_EQ(card["rotation"].size(), c.rotation) << c.pitchers.size();
    EXPECT_EQ(card["closer"], c.closer) << c.pitchers.size();
    EXPECT_EQ(card["setup"], c.setup) << c.pitchers.size();
  }
}

TEST(LineupShortRosters, RefusedWithoutNineHitters) {
  struct Case {
    int hitters;
    int pitchers;
    const char* error;
  };
  // "No roster" is only for a program without any players. Four pitchers already make a roster,
  // but they don't count towards the nine, and neither do six pitchers beside eight hitters, one
  // short.
  const Case cases[] = {
      {0, 0, "no roster"},
      {0, 4, "a lineup needs nine hitters"},
      {1, 4, "a lineup needs nine hitters"},
      {8, 6, "a lineup needs nine hitters"},
  };
  for (const Case& c : cases) {
    LineupCommandSave s;
    s.save.program(3);
    for (int i = 0; i < c.hitters; ++i) s.save.player(301 + i, 3, testing::kFillCodes[i]);
    for (int i = 0; i < c.pitchers; ++i) s.save.player(351 + i, 3, "SP");
    s.save.program(4);
    s.save.player(999, 4, "C");  // another program's player counts for nothing
    s.choose(3);
    EXPECT_EQ(s.ask("lineup").error, c.error) << c.hitters << " hitters";
  }
}

TEST_F(LineupCommand, TheReadinessDayFollowsTheSchedule) {
  // Programs 3 and 4 still play on day 9.
  full_program(save, 3);
  full_program(save, 4);
  save.game(3, 9, 3, 4, false);
  save.game(4, 1, 3, 4, true);
  // Setting both scores marks games 1 and 2 as played. That leaves program 1 without a next game,
  // while game 3 on day 9 is still open for the league.
  save.connection.exec("UPDATE games SET home_runs = 2, away_runs = 1 WHERE id IN (1, 2)");
  Json v = view();
  EXPECT_TRUE(v["next_game_day"].is_null()) << "program 1 is done";
  EXPECT_EQ(v["readiness_day"], 9) << "the league's next game day";
  EXPECT_EQ(v["sits"], Json::array());

  // The first view() has moved the connection, hence db(). With game 3 scored, nothing is left to
  // play and the readiness day becomes 9 + 1 = 10.
  db().exec("UPDATE games SET home_runs = 2, away_runs = 1 WHERE id = 3");
  v = view();
  EXPECT_EQ(v["readiness_day"], 10) << "the day after the last played day";
}

TEST_F(LineupCommand, SeasonLinesAndFreshnessComeFromThePlayedGames) {
  // The game is on day 1 and program 1 plays next on day 3, so the pitcher has had two days since
  // his 110 pitches when readiness is worked out.
  save.game(3, 1, 1, 2, true);
  testing::league::BattingLine line{3, 101, 1, 0, "C"};
  line.h = 2;
  line.fo = 27;
  line.po = 9;
  save.builder.add(line);
  save.pitching_line(3, 151, 1, 0, 110);
  const Json v = view();
  const Json& catcher = v["hitters"][0];
  ASSERT_FALSE(catcher["stats"].is_null());
  EXPECT_EQ(catcher["stats"]["g"], 1);
  EXPECT_EQ(catcher["stats"]["h"], 2);
  ASSERT_EQ(catcher["fielding_stats"].size(), 1u);
  const Json& fielding = catcher["fielding_stats"][0];
  EXPECT_EQ(keys_of(fielding),
            (std::vector<std::string>{"year", "program_id", "position", "g", "pa", "outs", "po",
                                      "a", "e", "oaa", "fld", "rng", "arm", "frm"}));
  EXPECT_EQ(fielding["position"], "C");
  EXPECT_EQ(fielding["po"], 9);
  // Hitter 102 has no line in the game. Missing season stats are null, but missing fielding stats
  // are an empty array.
  EXPECT_TRUE(v["hitters"][1]["stats"].is_null());
  EXPECT_EQ(v["hitters"][1]["fielding_stats"], Json::array());

  const Json& starter = v["pitchers"][0];
  EXPECT_EQ(starter["stats"]["gs"], 1);
  const int percent = starter["readiness"]["percent"];
  EXPECT_LT(percent, 100) << "110 pitches two days before";
  // A stamina of 50 gives a full limit of 95, which shrinks with readiness to 40 percent of that
  // at worst. At 60 percent it would be 95 x 0.76 = 72.2, so 72. Multiplying by 0.6 first keeps
  // the division out of integer arithmetic.
  EXPECT_EQ(starter["start_limit"], std::lround(95 * (0.4 + 0.6 * percent / 100)));
}

TEST_F(LineupCommand, ATiredStarterSitsForHisFresherBackup) {
  full_card(save, 1);
  // With a rest line of 100, any condition below full is enough to sit the catcher.
  save.depth_row(1, "C", 110, 100);
  for (std::int64_t day : {1, 2}) {
    // Ids 11 and 12 keep clear of games 1 and 2 from SetUp. The catcher plays on both days before
    // the day 3 game, while 110 has no lines and stays fresh.
    save.game(10 + day, day, 1, 2, true);
    save.batting_line(10 + day, 101, 1, 0, "C");
  }
  const Json v = view();
  EXPECT_EQ(v["custom"], true);
  EXPECT_LT(v["hitters"][0]["condition"], 100);
  EXPECT_EQ(v["sits"],
            Json::array({{{"player_id", 101}, {"replaced_by", 110}, {"position", "C"}}}));
}

}  // namespace
}  // namespace app::lineup
