// home_week: the coming week's games with probable starters, the starter card, and the RPI
// rank after each week played.
#include <gtest/gtest.h>

#include <string>

#include "app/db/kept_value.hpp"
#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

// Tests the home_week command end to end: a test writes rows into an in-memory save, calls the
// command by name and compares the JSON that comes back. The fixture puts four rostered programs
// in one conference, and each test adds its own games. Days count from 0 and a week is seven of
// them, so day d falls in week d / 7 + 1. Since the reply is kept between calls, one test also
// writes to the save between calls and compares kept text with freshly built text.
class HomeWeek : public test::ResultsSave {
 protected:
  // The base SetUp must run first, because it opens the connection the add_ helpers write through.
  // Both sides of a listed game need a roster, or the call is refused as in the last test.
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 4);
    set_game_row();
    for (league::Id program : {101, 102, 103, 104}) add_roster(program);
  }
  // Keeps the reply's order, so comparing with a list checks the sorting as well as the selection.
  std::vector<std::int64_t> game_ids(const Json& reply) {
    std::vector<std::int64_t> ids;
    for (const Json& game : reply["games"]) ids.push_back(game["game_id"]);
    return ids;
  }
};

TEST_F(HomeWeek, ListsTheRemainingGamesOfTheFirstRemainingWeek) {
  add_game(1, 21, 101, 102, 3, 2);  // played: never listed
  add_game(2, 30, 103, 101);
  // Day 28 gives 28 / 7 + 1 = 5 and opens week 5, which runs through day 34. Game 3 has a larger
  // id than game 2 but an earlier day, so it must come first in the reply.
  add_game(3, 28, 101, 102, {}, {}, true);
  add_game(4, 35, 101, 104);  // next week
  add_game(5, 29, 102, 103);  // not 101's
  const Json reply = call("home_week", {{"programId", 101}});
  EXPECT_EQ(game_ids(reply), (std::vector<std::int64_t>{3, 2}));
  const Json& first = reply["games"][0];
  EXPECT_EQ(first["day"], 28);
  EXPECT_EQ(first["week"], 5);
  EXPECT_EQ(first["weekday"], "Mon");
  EXPECT_EQ(first["home"], true);
  EXPECT_EQ(first["conference"], true);
  EXPECT_EQ(first["opponent_id"], 102);
  // add_roster numbers players program x 100 + n, so dividing by 100 gives the starter's program
  // without fixing which pitcher was picked.
  EXPECT_EQ(first["ours"]["player_id"].get<std::int64_t>() / 100, 101);
  EXPECT_EQ(first["theirs"]["player_id"].get<std::int64_t>() / 100, 102);
  const Json& second = reply["games"][1];
  EXPECT_EQ(second["week"], 5);
  EXPECT_EQ(second["home"], false);
  EXPECT_EQ(second["opponent_id"], 103);
  EXPECT_EQ(second["theirs"]["player_id"].get<std::int64_t>() / 100, 103);
}

TEST_F(HomeWeek, AnotherStageStandsAloneAndStopsAWeek) {
  // Days 60 and 61 both lie in week 9 (days 56 to 62), yet only the first game is listed: a game
  // outside the regular stage is shown by itself.
  add_game(1, 60, 101, 102, {}, {}, false, "regional");
  add_game(2, 61, 101, 102, {}, {}, false, "regional");
  EXPECT_EQ(game_ids(call("home_week", {{"programId", 101}})), (std::vector<std::int64_t>{1}));

  add_game(3, 57, 101, 103);
  add_game(4, 58, 101, 104, {}, {}, false, "conference");
  add_game(5, 59, 101, 103);
  EXPECT_EQ(game_ids(call("home_week", {{"programId", 101}})), (std::vector<std::int64_t>{3}))
      << "the tournament game ends the run, though day 59 is in the same week";
}

TEST_F(HomeWeek, NoRemainingGamesStillGivesTheRanks) {
  add_game(1, 2, 101, 102, 3, 2);
  const Json reply = call("home_week", {{"programId", 101}});
  EXPECT_EQ(reply["games"], Json::array());
  // Day 2 is in week 1, and the win puts 101 first. An id with no program behind it, 999 below,
  // gets empty lists and not a refusal.
  EXPECT_EQ(reply["rpi"].dump(), R"([{"week":1,"rank":1}])");
  EXPECT_EQ(call("home_week", {{"programId", 999}}).dump(), R"({"games":[],"rpi":[]})");
}

// Weeks without a result are skipped: 101 has entries for weeks 1, 2 and 4 but none for week 3.
TEST_F(HomeWeek, RanksFollowTheWeeksWithResults) {
  add_game(1, 0, 102, 101, 5, 1);   // week 1: 101 loses
  add_game(2, 8, 101, 103, 5, 1);   // week 2
  add_game(3, 9, 103, 104, 5, 1);   // week 2
  add_game(4, 24, 101, 104, 5, 1);  // week 4
  // Truncating division would turn day -1 into week 1. That would give 104 a week 1 entry, which
  // the check on 104 at the end rules out.
  add_game(5, -1, 101, 104, 5, 1);  // outside every week
  // Day 98 is 14 x 7, the first day after week 14.
  add_game(6, 98, 104, 101, 5, 1);
  add_game(7, 30, 104, 101, 5, 1, false, "conference");  // not regular season
  const Json reply = call("home_week", {{"programId", 101}});
  ASSERT_EQ(reply["rpi"].size(), 3u);
  EXPECT_EQ(reply["rpi"][0].dump(), R"({"week":1,"rank":2})");
  EXPECT_EQ(reply["rpi"][1]["week"], 2);
  EXPECT_EQ(reply["rpi"][2]["week"], 4);
  // 104 has no result until week 2.
  const Json other = call("home_week", {{"programId", 104}});
  ASSERT_EQ(other["rpi"].size(), 2u);
  EXPECT_EQ(other["rpi"][0]["week"], 2);
}

// Two home wins by the same score between otherwise idle programs leave the winners level and the
// losers level, so the id alone decides within each pair.
TEST_F(HomeWeek, EqualRpiRanksTheSmallerIdFirst) {
  add_game(1, 0, 101, 102, 5, 1);
  add_game(2, 1, 103, 104, 5, 1);
  EXPECT_EQ(call("home_week", {{"programId", 101}})["rpi"][0]["rank"], 1);
  EXPECT_EQ(call("home_week", {{"programId", 103}})["rpi"][0]["rank"], 2);
  EXPECT_EQ(call("home_week", {{"programId", 102}})["rpi"][0]["rank"], 3);
  EXPECT_EQ(call("home_week", {{"programId", 104}})["rpi"][0]["rank"], 4);
}

// The reply is kept as text until the next write: a result, a game of the week, a starter's
// name each give the fresh reply at the next call.
TEST_F(HomeWeek, TheKeptReplySeesEveryWriteToWhatItShows) {
  add_game(1, 0, 101, 102, 5, 1);
  add_game(2, 8, 101, 103);
  add_game(3, 9, 102, 104, 2, 1);
  // The writes build on one another, so their order matters. The second moves 101's open game to
  // week 3, the third puts a game with 104 in week 2 and so makes that the week shown, and only
  // then does renaming 104's players change the reply.
  for (const char* write : {
           "UPDATE games SET home_runs = 0 WHERE id = 1",
           "UPDATE games SET day = 15 WHERE id = 2",
           "INSERT INTO games (id, year, day, stage, home_id, away_id, conference) "
           "VALUES (9, 2027, 10, 'regular', 104, 101, 1)",
           "UPDATE players SET first_name = 'Zed' WHERE program_id = 104",
       }) {
    const std::string before = call("home_week", {{"programId", 101}}).dump();
    EXPECT_EQ(call("home_week", {{"programId", 101}}).dump(), before) << "kept: " << write;
    db().exec(write);
    const std::string after = call("home_week", {{"programId", 101}}).dump();
    EXPECT_NE(after, before) << write;
    // Dropping the kept values forces a rebuild. Equal text shows that the reply given just after
    // the write was already up to date.
    db::forget_kept_values(db().handle());
    EXPECT_EQ(call("home_week", {{"programId", 101}}).dump(), after) << write;
  }
}

TEST_F(HomeWeek, TheStarterCardCountsThisSeasonsLinesAndShowsTheClass) {
  add_game(10, 40, 101, 102);
  const Json reply = call("home_week", {{"programId", 101}});
  // The lines below must belong to the pitcher the command picks, so his id is read from the reply
  // first.
  const std::int64_t starter = reply["games"][0]["ours"]["player_id"];
  // Lines of this season's regular season and postseason count; last season's do not.
  build().add(league::Game{.id = 20,
                           .year = 2026,
                           .day = 3,
                           .home_id = 101,
                           .away_id = 102,
                           .home_runs = 1,
                           .away_runs = 0});
  // The three games of 2027 add up to 18 + 15 + 3 = 36 outs, 1 + 2 + 0 = 3 earned runs and two
  // wins; the save in game 23 adds to neither w nor l. Counting the 2026 game would give 63 outs
  // and 7 earned runs.
  add_game(21, 5, 101, 102, 2, 1);
  add_game(22, 70, 101, 102, 2, 1, false, "regional");
  add_game(23, 6, 101, 102, 0, 1);
  build().add(
      {league::PitchingLine{.game_id = 20,
                            .player_id = starter,
                            .program_id = 101,
                            .outs = 27,
                            .decision = "W",
                            .er = 4},
       league::PitchingLine{.game_id = 21,
                            .player_id = starter,
                            .program_id = 101,
                            .outs = 18,
                            .decision = "W",
                            .er = 1},
       league::PitchingLine{.game_id = 22,
                            .player_id = starter,
                            .program_id = 101,
                            .outs = 15,
                            .decision = "W",
                            .er = 2},
       league::PitchingLine{
           .game_id = 23, .player_id = starter, .program_id = 101, .outs = 3, .decision = "S"}});
  struct Case {
    std::int64_t hs_class;
    const char* label;
  };
  // The label follows from 2027 minus hs_class: 1 is FR, 2 is SO and 4 is SR, while 0 and 5 lie
  // outside the range and give dashes.
  for (const Case& c :
       {Case{2027, "--"}, Case{2026, "FR"}, Case{2025, "SO"}, Case{2023, "SR"}, Case{2022, "--"}}) {
    db().exec("UPDATE players SET hs_class = " + std::to_string(c.hs_class) +
              ", hometown = 'Waco'"
              " WHERE id = " +
              std::to_string(starter));
    const Json card = call("home_week", {{"programId", 101}})["games"][0]["ours"];
    EXPECT_EQ(card["class"], c.label) << c.hs_class;
    // Comparing the whole text also fixes the card's set of fields and their order.
    EXPECT_EQ(card.dump(), R"({"player_id":)" + std::to_string(starter) +
                               R"(,"first_name":"Cal","last_name":"Cole","hometown":"Waco",)"
                               R"("home_state":"TX","class":")" +
                               c.label + R"(","throws":"L","w":2,"l":0,"outs":36,"er":3})");
  }
}

TEST_F(HomeWeek, AProgramWithoutRosterFailsTheWholeCall) {
  add_game(1, 40, 101, 102);
  // Only the opponent loses its roster; 101's own starter could still be found, but no partial
  // reply is given.
  db().exec("UPDATE players SET status = 'departed' WHERE program_id = 102");
  EXPECT_EQ(refusal("home_week", {{"programId", 101}}), "no roster");
}

}  // namespace
}  // namespace app::results
