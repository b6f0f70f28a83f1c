// standings over small leagues: the empty table, berths and tiers, the order of the rows, the
// RPI before the week, form and totals.
#include <gtest/gtest.h>

#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

// Builds small leagues in a test save, calls the `standings` command and checks the JSON it
// replies with. A test adds conferences and their programs, sets the game row and then adds games;
// rules and tiers, where needed, are written before the call that reads them. Programs are
// numbered from their conference, so conference 1 holds 101, 102 and so on. The derived fixture
// adds one fixed schedule on which two sort rules disagree. Some tests then change the tables with
// plain SQL and call again, to see that the reply follows the save.
class Standings : public test::ResultsSave {
 protected:
  // The table of `conference` in the reply.
  Json table(const Json& reply, std::int64_t conference) {
    for (const Json& entry : reply)
      if (entry["conference_id"] == conference) return entry;
    ADD_FAILURE() << "no table " << conference;
    return Json();
  }
  std::vector<std::int64_t> order(const Json& table) {
    std::vector<std::int64_t> ids;
    for (const Json& row : table["rows"]) ids.push_back(row["program_id"]);
    return ids;
  }
};

TEST_F(Standings, ANewSeasonShowsEmptyRowsByProgramId) {
  add_conference(1, 5);
  build().add(league::Conference{2, "Empty", "E"});
  set_game_row("preseason");
  add_game(1, 4, 105, 101, {}, {}, true);  // an unplayed conference game
  const Json reply = call("standings");
  ASSERT_EQ(reply.size(), 1u) << "a conference without programs is left out";
  // Comparing the dumped text pins the order of the keys and the difference between null and 0,
  // which a lookup by key would miss. Five programs get 4 berths.
  const std::string head =
      R"({"conference_id":1,"name":"Conference 1","abbrev":"C1","berths":4,"tier":null,"up":0,)"
      R"("down":0,"rows":)";
  EXPECT_EQ(reply[0].dump().substr(0, head.size()), head);
  EXPECT_EQ(order(reply[0]), (std::vector<std::int64_t>{101, 102, 103, 104, 105}));
  // `conf_rem` is 1 because 101 is the away side of the unplayed game; the RPI fields and `power`
  // are null, not 0, before a result exists.
  EXPECT_EQ(
      reply[0]["rows"][0].dump(),
      R"({"program_id":101,"school":"School 101","conf_w":0,"conf_l":0,"w":0,"l":0,)"
      R"("rpi_rank":null,"rpi_prior":null,"rpi":null,"regular_rpi_rank":null,"sos_rank":null,)"
      R"("vs_top50":[0,0],)"
      R"("runs_for":0,"runs_against":0,"hits":0,"home_runs":0,"stolen_bases":0,)"
      R"("conf_rem":1,"last10":[0,0],"streak":0,"berth":"alive","finish":null,"power":null})");
  for (const Json& row : reply[0]["rows"]) EXPECT_EQ(row["berth"], "alive");
}

TEST_F(Standings, BerthsFollowTheRuleAndTheConferenceSize) {
  // `race` says whether the rows carry a berth mark at all; without a race `berth` is null.
  struct Case {
    const char* rule;
    int size;
    std::uint32_t berths;
    bool race;
  };
  // The standard rule gives 8 berths at ten programs, 4 at nine and none at three. Four programs
  // for 4 berths leave nothing to play for, so that case has berths but no race.
  for (const Case& c : {Case{"standard", 10, 8, true}, Case{"standard", 9, 4, true},
                        Case{"standard", 3, 0, false}, Case{"standard", 4, 4, false},
                        Case{"four_team", 12, 4, true}, Case{"none", 12, 0, false}}) {
    SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.size));
    // Each case needs its own save, since every pass adds conference 1 again.
    context.session.open.reset();
    SetUp();
    add_conference(1, c.size);
    set_game_row("preseason");
    set_rules(std::string(R"({"conference_tournaments":")") + c.rule + "\"}");
    const Json conference = call("standings")[0];
    EXPECT_EQ(conference["berths"], c.berths);
    for (const Json& row : conference["rows"])
      EXPECT_EQ(row["berth"].is_null(), !c.race) << row["program_id"];
  }
}

TEST_F(Standings, TiersMarkPromotionAndRelegationPlaces) {
  add_conference(1, 9);
  add_conference(2, 5);
  add_conference(3, 6);  // outside the ladder
  set_game_row("preseason");
  set_rules(R"({"promotion":3})");
  // Conferences 1 and 2 become tiers 1 and 2, while conference 3 keeps its null tier.
  db().exec("UPDATE conferences SET tier = id WHERE id < 3");
  const Json reply = call("standings");
  ASSERT_EQ(reply.size(), 3u);
  EXPECT_EQ(reply[0]["tier"], 1);
  EXPECT_EQ(reply[0]["up"], 0);
  // The cap is half the conference's own size, rounded down: 9 / 2 = 4 leaves the rule's 3, but 5
  // / 2 = 2 cuts it to 2 below. The places down from tier 1 and up from tier 2 can therefore
  // differ.
  EXPECT_EQ(reply[0]["down"], 3) << "min(9 / 2, 3)";
  EXPECT_EQ(reply[1]["tier"], 2);
  EXPECT_EQ(reply[1]["up"], 2) << "min(5 / 2, 3)";
  EXPECT_EQ(reply[1]["down"], 0);
  EXPECT_TRUE(reply[2]["tier"].is_null()) << "untiered after the ladder";
  EXPECT_EQ(reply[2]["up"], 0);
  EXPECT_EQ(reply[2]["down"], 0);
}

TEST_F(Standings, ASingleTierMarksNothing) {
  add_conference(1, 8);
  set_game_row("preseason");
  set_rules(R"({"promotion":3})");
  // With one tier there is nowhere to move to, so the marks stay 0 although the rule asks for 3.
  db().exec("UPDATE conferences SET tier = 1");
  const Json conference = call("standings")[0];
  EXPECT_EQ(conference["up"], 0);
  EXPECT_EQ(conference["down"], 0);
}

class StandingsOrder : public Standings {
 protected:
  // The base set-up has to run first, as it provides the save that the conferences and games are
  // added to.
  void SetUp() override {
    Standings::SetUp();
    add_conference(1, 4);
    add_conference(2, 4);
    set_game_row();
    // 101 and 102 are both 1-0 in conference play. 102 is 2-0 against programs that win
    // nothing else; 101 is 1-1 against programs that win everything else, so it has the
    // better RPI.
    add_game(1, 4, 101, 103, 5, 1, true);
    add_game(2, 5, 102, 104, 5, 1, true);
    add_game(3, 6, 204, 102, 1, 5);
    add_game(4, 7, 201, 101, 5, 1);
    add_game(5, 8, 201, 202, 5, 1);
    add_game(6, 9, 201, 203, 5, 1);
    // Games 7 to 9 bring 103 to 3-1 overall against 104's 0-1. Both are 0-1 in conference play, so
    // the two sort rules also disagree about the lower pair.
    add_game(7, 10, 103, 202, 5, 1);
    add_game(8, 11, 103, 203, 5, 1);
    add_game(9, 12, 103, 204, 5, 1);
  }
};

TEST_F(StandingsOrder, WithoutPromotionTheOverallShareComesBeforeRpi) {
  const Json conference = call("standings")[0];
  // 102 is 2-0 overall, 101 1-1: 102 first whatever the RPI says.
  EXPECT_EQ(order(conference), (std::vector<std::int64_t>{102, 101, 103, 104}));
}

TEST_F(StandingsOrder, WithPromotionRpiRankDecidesLevelShares) {
  // No conference has a tier here, so the promotion rule alone changes the sort.
  set_rules(R"({"promotion":2})");
  const Json conference = call("standings")[0];
  // 104's one loss came against the unbeaten 102, 103's opponents won nothing else.
  EXPECT_EQ(order(conference), (std::vector<std::int64_t>{101, 102, 104, 103}));
  // A lower rank is better; this ties 101's lead to its RPI rank.
  EXPECT_LT(conference["rows"][0]["rpi_rank"], conference["rows"][1]["rpi_rank"]);
}

TEST_F(Standings, FormStreakTotalsAndPower) {
  add_conference(1, 4);
  set_game_row();
  add_game(1, 0, 101, 102, 3, 1, true);  // W for 101
  add_game(2, 1, 101, 103, 1, 2, true);  // L
  add_game(3, 2, 104, 101, 6, 2, true);  // L
  add_game(4, 3, 101, 102, 4, 4);        // a tie is a home loss: L
  add_game(5, 99, 101, 102, {}, {}, true);
  build().add(
      {league::Player{.id = 1, .program_id = 101}, league::Player{.id = 2, .program_id = 101}});
  build().add(
      {league::BattingLine{
           .game_id = 1, .player_id = 1, .program_id = 101, .h = 2, .hr = 1, .sb = 1},
       league::BattingLine{.game_id = 2, .player_id = 2, .program_id = 101, .h = 3, .sb = 2}});
  const Json reply = call("standings")[0];
  Json row;
  for (const Json& r : reply["rows"])
    if (r["program_id"] == 101) row = r;
  // A losing streak is negative: the win in game 1 is followed by three losses, the tie included.
  EXPECT_EQ(row["streak"], -3);
  EXPECT_EQ(row["last10"], Json::array({1, 3}));
  EXPECT_EQ(row["w"], 1);
  EXPECT_EQ(row["l"], 3);
  EXPECT_EQ(row["conf_w"], 1);
  EXPECT_EQ(row["conf_l"], 2);
  // Runs come from the scores of the four played games, 3 + 1 + 2 + 4 = 10 for and 1 + 2 + 6 + 4 =
  // 13 against, while hits, home runs and steals below are summed from the batting lines.
  EXPECT_EQ(row["runs_for"], 10);
  EXPECT_EQ(row["runs_against"], 13);
  EXPECT_EQ(row["hits"], 5);
  EXPECT_EQ(row["home_runs"], 1);
  EXPECT_EQ(row["stolen_bases"], 3);
  EXPECT_EQ(row["conf_rem"], 1);
  EXPECT_EQ(row["vs_top50"], Json::array({1, 3})) << "every opponent ranks in the top 50";
  ASSERT_TRUE(row["power"].is_object());
  double luck = 0;  // every game adds one win and one expected win between its programs
  for (const Json& r : reply["rows"]) luck += r["power"]["luck"].get<double>();
  EXPECT_NEAR(luck, 0.0, 1e-9);
  // The vector comparison checks the order of the keys as well as their names.
  const std::vector<std::string> keys{"rank", "rating", "off", "def", "sos", "sos_rank", "luck"};
  std::vector<std::string> got;
  for (const auto& item : row["power"].items()) got.push_back(item.key());
  EXPECT_EQ(got, keys);
  EXPECT_TRUE(row["rpi"].is_number());
  EXPECT_TRUE(row["sos_rank"].is_number());
}

TEST_F(Standings, ARepeatedCallIsTheSameUntilAWriteChangesIt) {
  add_conference(1, 4);
  set_game_row();
  add_game(1, 0, 101, 102, 3, 1, true);
  const auto record_of_101 = [](const Json& reply) {
    for (const Json& row : reply[0]["rows"])
      if (row["program_id"] == 101) return Json::array({row["w"], row["l"]});
    return Json("missing");
  };
  const Json first = call("standings");
  EXPECT_EQ(call("standings"), first);
  EXPECT_EQ(record_of_101(first), Json::array({1, 0}));
  // The 3-1 win becomes a 0-1 loss through plain SQL. A reply kept from the calls above would
  // still show 101 at 1-0.
  db().exec("UPDATE games SET home_runs = 0 WHERE id = 1");
  EXPECT_EQ(record_of_101(call("standings")), Json::array({0, 1}));
}

TEST_F(Standings, PriorRanksOnlyWhileTheRegularSeasonRunsPastWeekOne) {
  add_conference(1, 4);
  set_game_row();
  add_game(1, 1, 101, 102, 5, 1);
  add_game(2, 2, 103, 104, 5, 1);
  add_game(3, 20, 101, 103, {}, {});  // the season runs on
  auto prior_of = [&](std::int64_t program) {
    const Json reply = call("standings");
    for (const Json& row : reply[0]["rows"])
      if (row["program_id"] == program) return row["rpi_prior"];
    return Json("missing");
  };
  EXPECT_TRUE(prior_of(101).is_null()) << "only week 1 played";

  // Days 0 to 6 are week 1, so day 9 is in week 2 and must not touch the prior ranks. On week 1
  // alone 101 and 103 are level winners, ranked 1 and 2, and 102 is still a loser behind them
  // despite its new win.
  add_game(4, 9, 102, 103, 5, 1);  // week 2: prior ranks from week 1 alone
  EXPECT_EQ(prior_of(101), 1);
  EXPECT_EQ(prior_of(103), 2);
  EXPECT_EQ(prior_of(102), 3);

  // Game 3 was the last unplayed regular game. The regional added next is unplayed too, but does
  // not keep the regular season open.
  db().exec("UPDATE games SET home_runs = 2, away_runs = 1 WHERE id = 3");  // season over
  add_game(5, 60, 101, 104, {}, {}, false, "regional");
  EXPECT_TRUE(prior_of(101).is_null()) << "the regular season is over";
}

}  // namespace
}  // namespace app::results
