// box_score over one played game: the line score, lines in slot order, names and refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

// One played game with known lines and one unplayed game. The rows are stored out of order on
// purpose, so that a test passes only if box_score sorts them itself.
class BoxScore : public test::ResultsSave {
 protected:
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 2);  // 101 away, 102 home
    set_game_row();
    add_game(7, 13, 102, 101, 2, 1);
    add_game(8, 14, 102, 101);  // unplayed
    // The away innings come before the bar and the home innings after it. The home side has one
    // entry fewer, so the two lists must be allowed to differ in length.
    db().exec(
        "UPDATE games SET linescore = '0,1,0|2,0', away_hits = 5, home_hits = 6, away_errors = 1,"
        " home_errors = 0 WHERE id = 7");
    // The first letter of player 2's first name takes two bytes in UTF-8. Shortening the name to
    // an initial has to keep both, since the first byte alone is not valid text.
    build().add(
        {league::Player{.id = 1, .program_id = 101, .first_name = "Sam", .last_name = "Ortiz"},
         league::Player{
             .id = 2, .program_id = 101, .first_name = "\xC3\x89mile", .last_name = "Roy"},
         league::Player{.id = 3, .program_id = 101, .first_name = "Al", .last_name = "Bo"},
         league::Player{.id = 4, .program_id = 101, .first_name = "Cy", .last_name = "Do"},
         league::Player{.id = 5, .program_id = 102, .first_name = "Ed", .last_name = "Fox"}});
    // Slot 0: starter 2 with pinch hitter 1 (a smaller id) after him; slot 1: player 3.
    build().add({league::BattingLine{.game_id = 7,
                                     .player_id = 1,
                                     .program_id = 101,
                                     .slot = 0,
                                     .position = "DH",
                                     .entered = "pinch_hitter",
                                     .ab = 1,
                                     .h = 1},
                 league::BattingLine{.game_id = 7,
                                     .player_id = 3,
                                     .program_id = 101,
                                     .slot = 1,
                                     .position = "SS",
                                     .ab = 4,
                                     .r = 1,
                                     .doubles = 1,
                                     .sb = 2},
                 league::BattingLine{.game_id = 7,
                                     .player_id = 2,
                                     .program_id = 101,
                                     .slot = 0,
                                     .position = "CF",
                                     .ab = 3,
                                     .so = 2}});
    // The reliever, seq 1, is stored before the starter, seq 0, so pitchers must come out by seq.
    // Player 3 also has a batting line, and each list has to show him with its own figures.
    build().add(
        {league::PitchingLine{
             .game_id = 7, .player_id = 4, .program_id = 101, .seq = 1, .outs = 6, .decision = "L"},
         league::PitchingLine{.game_id = 7,
                              .player_id = 3,
                              .program_id = 101,
                              .seq = 0,
                              .outs = 18,
                              .pitches = 90,
                              .er = 2},
         league::PitchingLine{.game_id = 7,
                              .player_id = 5,
                              .program_id = 102,
                              .seq = 0,
                              .outs = 27,
                              .decision = "W"}});
  }
};

TEST_F(BoxScore, AnswersTheGameAndBothSidesLines) {
  const Json box = call("box_score", {{"gameId", 7}});
  // Comparing the dumped text fixes the order of the keys as well as their values. Day 13 is the
  // last day of the second week: 13 / 7 + 1 = 2, and remainder 6 is Sunday.
  const std::string head = R"({"id":7,"year":2027,"week":2,"weekday":"Sun","stage":"regular",)";
  EXPECT_EQ(box.dump().substr(0, head.size()), head);
  const Json& away = box["teams"][0];
  const Json& home = box["teams"][1];
  EXPECT_EQ(away["program_id"], 101);
  EXPECT_EQ(away["innings"], Json::array({0, 1, 0}));
  EXPECT_EQ(home["innings"], Json::array({2, 0}));
  EXPECT_EQ(away["runs"], 1) << "from the game row, not the innings";
  EXPECT_EQ(away["hits"], 5);
  EXPECT_EQ(away["errors"], 1);
  EXPECT_EQ(home["runs"], 2);

  ASSERT_EQ(away["batting"].size(), 3u);
  // The starter has the larger player id and was stored last, yet he comes first in slot 0. His
  // entered is null, while the pinch hitter names how he came in.
  EXPECT_EQ(away["batting"][0].dump(),
            R"({"player_id":2,"name":"É. Roy","position":"CF","ab":3,"r":0,"h":0,"rbi":0,)"
            R"("bb":0,"so":2,"doubles":0,"triples":0,"hr":0,"sb":0,"entered":null})");
  EXPECT_EQ(away["batting"][1]["player_id"], 1) << "the slot's replacement after its starter";
  EXPECT_EQ(away["batting"][1]["entered"], "pinch_hitter");
  EXPECT_EQ(away["batting"][1]["name"], "S. Ortiz");
  EXPECT_EQ(away["batting"][2]["player_id"], 3);

  ASSERT_EQ(away["pitching"].size(), 2u);
  EXPECT_EQ(away["pitching"][0].dump(),
            R"({"player_id":3,"name":"A. Bo","outs":18,"h":0,"r":0,"er":2,"bb":0,"so":0,)"
            R"("hr":0,"pitches":90,"decision":null})");
  EXPECT_EQ(away["pitching"][1]["decision"], "L");
  EXPECT_EQ(home["pitching"][0]["decision"], "W");
  // A side with no batting lines still gets an empty list, not null or a missing key.
  EXPECT_EQ(home["batting"], Json::array());
  EXPECT_EQ(home["nickname"], "Team");
}

// Day 0 is the Monday of week 1, and earlier days count backwards, so the division must round
// down. Day -1 gives -1 + 1 = week 0, and day -8 gives -2 + 1 = week -1; both are one day before a
// Monday. Division that rounds towards zero would put day -1 in week 1 with a negative weekday.
TEST_F(BoxScore, DaysGiveWeeksAndWeekdaysAlsoBeforeTheSeason) {
  struct Case {
    int day;
    int week;
    const char* weekday;
  };
  for (const Case& c : {Case{0, 1, "Mon"}, Case{6, 1, "Sun"}, Case{7, 2, "Mon"}, Case{-1, 0, "Sun"},
                        Case{-8, -1, "Sun"}}) {
    db().exec("UPDATE games SET day = " + std::to_string(c.day) + " WHERE id = 7");
    const Json box = call("box_score", {{"gameId", 7}});
    EXPECT_EQ(box["week"], c.week) << c.day;
    EXPECT_EQ(box["weekday"], c.weekday) << c.day;
  }
}

// Text without a bar has no home part, and that is accepted as an empty home list. Empty text is
// accepted too, unlike the NULL in the damaged save test.
TEST_F(BoxScore, LineScoresWithoutAHomeRowGiveEmptyLists) {
  for (const char* text : {"1,0,2", ""}) {
    auto statement = db().prepare("UPDATE games SET linescore = ?1 WHERE id = 7");
    statement.bind(1, text);
    statement.step();
    const Json box = call("box_score", {{"gameId", 7}});
    EXPECT_EQ(box["teams"][1]["innings"], Json::array()) << text;
  }
}

// An unplayed game and an unknown id get the same wording. The log file must not exist after both
// calls, which shows that neither refusal wrote to it.
TEST_F(BoxScore, UnplayedAndUnknownGamesArePlainRefusalsNotLogged) {
  EXPECT_EQ(refusal("box_score", {{"gameId", 8}}), "no played game 8");
  EXPECT_EQ(refusal("box_score", {{"gameId", 999}}), "no played game 999");
  EXPECT_FALSE(std::filesystem::exists(data_dir.logs() / "app.log"));
}

// Game 7 has been played, so a missing line score contradicts the rest of its row. Unlike the
// plain refusals, this answer must also leave a log file behind.
TEST_F(BoxScore, DamagedStoredValuesAreADamagedSave) {
  db().exec("UPDATE games SET linescore = NULL WHERE id = 7");
  const std::string answer = refusal("box_score", {{"gameId", 7}});
  EXPECT_TRUE(answer.starts_with("save file is damaged: ")) << answer;
  EXPECT_TRUE(std::filesystem::exists(data_dir.logs() / "app.log"));
}

}  // namespace
}  // namespace app::results
