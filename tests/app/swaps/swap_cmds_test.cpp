// swap_slate, swap_options and swap_opponent over one conference of thirteen programs, the
// player at 101. Week index 3's weekend is days 25-27, its Tuesday day 22.
#include <gtest/gtest.h>

#include "tests/app/results/results_save.hpp"

namespace app::swaps {
namespace {

namespace league = test::league;

// The player's program is 101 and the year 2027. Each game in the fixture is there to pass or fail
// one particular rule, so adding one to the weekend of days 25-27 or to day 22 can change the
// options and refusals the tests expect.
class Swaps : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 13);
    set_game_row("preseason", 101);
    // 101 home to 102 on days 25-27; 104 home to 103 on the same days.
    series(1, 25, 101, 102);
    // The only other weekend series that may be swapped, so programs 103 and 104 are the only
    // choices for game 1.
    series(4, 25, 104, 103);
    add_game(7, 22, 105, 101);  // 101's Tuesday game at 105
    add_game(8, 22, 106, 107);
    series(9, 18, 101, 105, true);     // a conference series
    add_game(12, 32, 101, 105, 3, 1);  // played
    // Weekend programs that can't take part: 105 plays a conference game, 107 misses day 27,
    // 109's first game is played, 111 changes opponent.
    add_game(13, 25, 105, 106, {}, {}, true);
    add_game(14, 26, 105, 106);
    add_game(15, 27, 105, 106);
    add_game(16, 25, 107, 108);
    add_game(17, 26, 107, 108);
    add_game(18, 25, 109, 110, 2, 1);
    add_game(19, 26, 109, 110);
    add_game(20, 27, 109, 110);
    // This leaves 112 with games on days 25 and 26 only, so it can't take part either.
    add_game(21, 25, 111, 112);
    add_game(22, 26, 111, 112);
    add_game(23, 27, 111, 113);
    // 101's week 5 weekend against two opponents.
    add_game(24, 39, 101, 105);
    add_game(25, 40, 101, 105);
    add_game(26, 41, 101, 106);
    // The postseason game repeats the pairing of series 1, and so does last year's game 28 on the
    // same day. A swap or slate that ignored stage or year would pick them up.
    add_game(27, 70, 101, 102, {}, {}, false, "regional");
    build().add(league::Game{.id = 28, .year = 2026, .day = 25, .home_id = 101, .away_id = 102});
    // 103 lies nearer to 101 than 104 does.
    db().exec("UPDATE programs SET lat = 31.0 WHERE id = 103");
    db().exec("UPDATE programs SET lat = 35.0 WHERE id = 104");
  }

  // Three games on consecutive days with consecutive ids: series(4, 25, ...) makes games 4, 5 and
  // 6 on days 25, 26 and 27.
  void series(league::Id first_id, std::int64_t first_day, league::Id home, league::Id away,
              bool conference = false) {
    for (int i = 0; i < 3; ++i)
      add_game(first_id + i, first_day + i, home, away, {}, {}, conference);
  }

  // Every game as "id:home-away", in id order.
  std::string games() {
    auto statement = db().prepare("SELECT id, home_id, away_id FROM games ORDER BY id");
    std::string text;
    while (statement.step())
      text += std::to_string(statement.column_int(0)) + ":" +
              std::to_string(statement.column_int(1)) + "-" +
              std::to_string(statement.column_int(2)) + " ";
    return text;
  }

  std::pair<std::int64_t, std::int64_t> teams_of(std::int64_t game) {
    auto statement = db().prepare("SELECT home_id, away_id FROM games WHERE id = ?1");
    statement.bind(1, game);
    statement.step();
    return {statement.column_int(0), statement.column_int(1)};
  }
};

TEST_F(Swaps, AnyGameOfTheWeekendSwapsTheWholeSeries) {
  for (std::int64_t game : {1, 2, 3}) {
    SCOPED_TRACE(game);
    // Each pass needs an unswapped schedule, so the open save is dropped and the fixture built
    // again.
    context.session.open.reset();
    SetUp();
    const Json slate = call("swap_opponent", {{"gameId", game}, {"programId", 103}});
    // The two visitors trade places and the hosts stay: 101 now receives 103, and 104 receives
    // 102. All three games of both series must change, whichever one was named.
    for (std::int64_t id : {1, 2, 3}) EXPECT_EQ(teams_of(id), std::make_pair(101L, 103L));
    for (std::int64_t id : {4, 5, 6}) EXPECT_EQ(teams_of(id), std::make_pair(104L, 102L));
    // The reply is the slate as it stands after the swap, so a caller needn't ask for it again.
    EXPECT_EQ(slate, call("swap_slate"));
    EXPECT_EQ(teams_of(27), std::make_pair(101L, 102L)) << "other slots keep their opponent";
  }
}

TEST_F(Swaps, AMidweekSwapChangesOnlyThatTuesday) {
  call("swap_opponent", {{"gameId", 7}, {"programId", 107}});
  // 107 takes 105's place as 101's host; 105 takes 107's at 106. Home grounds stay.
  EXPECT_EQ(teams_of(7), std::make_pair(107L, 101L));
  EXPECT_EQ(teams_of(8), std::make_pair(106L, 105L));
  // The weekend of the same week is a separate slot and keeps its opponent.
  EXPECT_EQ(teams_of(1), std::make_pair(101L, 102L));
}

// Several cases break two rules at once to fix the order of the checks. Game 9 with program 101 is
// a conference series and also names the player's own program; the conference refusal wins. Game
// 24 with 103 has a mixed series and a program with no game that weekend; the series refusal wins.
TEST_F(Swaps, RefusalsComeInCheckOrderAndChangeNothing) {
  const std::string before = games();
  struct Case {
    std::int64_t game;
    std::int64_t program;
    const char* message;
  };
  for (const Case& c : {
           Case{12, 103, "that isn't one of your games"},   // played
           Case{4, 101, "that isn't one of your games"},    // another program's
           Case{27, 103, "that isn't one of your games"},   // postseason
           Case{28, 103, "that isn't one of your games"},   // last year
           Case{999, 103, "that isn't one of your games"},  // no such game
           Case{9, 101, "conference series can't be swapped"},
           Case{1, 101, "you already play them"},
           Case{2, 102, "you already play them"},
           Case{24, 103, "that series can't be swapped"},  // 105 then 106
           Case{1, 105, "they don't have a non-conference game that week"},
           Case{1, 107, "they don't have a non-conference game that week"},
           Case{1, 109, "they don't have a non-conference game that week"},
           Case{1, 111, "they don't have a non-conference game that week"},
           Case{1, 112, "they don't have a non-conference game that week"},
       }) {
    EXPECT_EQ(refusal("swap_opponent", {{"gameId", c.game}, {"programId", c.program}}), c.message)
        << c.game << " " << c.program;
  }
  EXPECT_EQ(refusal("swap_options", {{"gameId", 9}}), "conference series can't be swapped");
  EXPECT_EQ(refusal("swap_options", {{"gameId", 12}}), "that isn't one of your games");

  // Game 999 doesn't exist, yet the missing program is reported first.
  db().exec("UPDATE game SET user_program_id = NULL");
  EXPECT_EQ(refusal("swap_opponent", {{"gameId", 999}, {"programId", 103}}),
            "choose a program first");
  EXPECT_EQ(refusal("swap_slate"), "choose a program first");
  // The text holds the id and both sides of every game, so a partly applied swap in any of the
  // refusals above would show here.
  EXPECT_EQ(games(), before);
}

TEST_F(Swaps, TheScheduleIsSetOnceTheSeasonStarts) {
  call("advance");
  // Game 9 is a conference series, which has its own refusal, but the phase is checked before it.
  EXPECT_EQ(refusal("swap_opponent", {{"gameId", 9}, {"programId", 103}}),
            "the schedule is set once the season starts");
  EXPECT_EQ(refusal("swap_options", {{"gameId", 1}}), "the schedule is set once the season starts");
  EXPECT_EQ(call("swap_slate").size(), 6u) << "the slate answers in every phase";
  db().exec("UPDATE game SET user_program_id = NULL");
  EXPECT_EQ(refusal("swap_options", {{"gameId", 1}}), "the schedule is set once the season starts")
      << "the phase is checked first";
}

TEST_F(Swaps, OptionsListTheSlotsOtherSeriesNearestFirst) {
  // Asking with the middle game of the series gives the same slot as its first. The week shown is
  // 4 because the index 3 counts from zero.
  const Json options = call("swap_options", {{"gameId", 2}});
  EXPECT_EQ(options["week"], 4);
  EXPECT_EQ(options["midweek"], false);
  EXPECT_EQ(options["home"], true);
  EXPECT_EQ(options["current"]["program_id"], 102);
  // Both sides of the series between 103 and 104 are offered, each with the other as the opponent
  // it would give up. The remaining weekend programs fail one of the rules set up in the fixture.
  ASSERT_EQ(options["options"].size(), 2u) << options.dump();
  const Json& nearest = options["options"][0];
  EXPECT_EQ(nearest["program_id"], 103);
  EXPECT_EQ(nearest["opponent_id"], 104);
  EXPECT_EQ(nearest["opponent"], "School 104");
  EXPECT_EQ(options["options"][1]["program_id"], 104);
  EXPECT_LT(nearest["miles"].get<double>(), options["options"][1]["miles"].get<double>());
  std::vector<std::string> keys;
  for (const auto& item : nearest.items()) keys.push_back(item.key());
  // The keys are compared as a list, so their order in the reply is fixed too.
  EXPECT_EQ(keys, (std::vector<std::string>{"program_id", "school", "conference", "rank", "power",
                                            "miles", "opponent_id", "opponent"}));

  const Json midweek = call("swap_options", {{"gameId", 7}});
  EXPECT_EQ(midweek["midweek"], true);
  EXPECT_EQ(midweek["home"], false);
  EXPECT_EQ(midweek["current"]["program_id"], 105);
  ASSERT_EQ(midweek["options"].size(), 2u);
  EXPECT_EQ(midweek["options"][0]["program_id"], 106) << "equal miles keep the reading order";
  EXPECT_EQ(midweek["options"][1]["program_id"], 107);
}

// Game 8 was the only other game that Tuesday. An empty slot answers with an empty list, not a
// refusal.
TEST_F(Swaps, ASlotWithoutOtherSeriesHasNoOptions) {
  db().exec("DELETE FROM games WHERE id = 8");
  EXPECT_EQ(call("swap_options", {{"gameId", 7}})["options"], Json::array());
}

TEST_F(Swaps, TheSlateGroupsSeriesAndShowsEveryRegularGame) {
  // Moving 102 to another conference makes its short name tell whether the slate shows the
  // opponent's conference or the player's.
  build().add(league::Conference{2, "Second", "SEC"});
  db().exec(
      "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, "
      "rotation, bullpen) VALUES (2027, 102, 7, 615, 0, 0, 0, 0)");
  db().exec("UPDATE programs SET conference_id = 2 WHERE id = 102");
  const Json slate = call("swap_slate");
  std::vector<std::string> entries;
  for (const Json& entry : slate)
    entries.push_back(std::to_string(entry["game_id"].get<int>()) + "/" +
                      std::to_string(entry["games"].get<int>()));
  // Entries are first game id and number of games, ordered by day: game 9 on day 18 comes before
  // game 7 on day 22. Days 39 to 41 split into 24/2 and 26/1 because the opponent changes. Played
  // game 12 is listed; the regional game and last year's are not.
  EXPECT_EQ(entries, (std::vector<std::string>{"9/3", "7/1", "1/3", "12/1", "24/2", "26/1"}));
  EXPECT_EQ(slate[0]["conference"], true);
  EXPECT_EQ(slate[1]["midweek"], true);
  // The stored power of 615 is in tenths and is shown as 61.5. Comparing the raw text also fixes
  // the key order and the number format.
  EXPECT_EQ(slate[2].dump(),
            R"({"game_id":1,"week":4,"midweek":false,"home":true,"conference":false,"games":3,)"
            R"("opponent":{"program_id":102,"school":"School 102","conference":"SEC","rank":7,)"
            R"("power":61.5,"miles":0.0}})");
}

TEST_F(Swaps, AProgramOutsideTheMapIsADamagedSave) {
  build().add(league::Conference{2, "Second", "SEC"});
  db().exec("UPDATE programs SET conference_id = 2 WHERE id = 102");
  // With enforcement on, SQLite would refuse to delete a conference that 102 still refers to.
  db().exec("PRAGMA foreign_keys = OFF");
  db().exec("DELETE FROM conferences WHERE id = 2");
  EXPECT_EQ(refusal("swap_slate"), "save file is damaged: no program 102");
  EXPECT_EQ(refusal("swap_options", {{"gameId", 1}}), "save file is damaged: no program 102");
}

}  // namespace
}  // namespace app::swaps
