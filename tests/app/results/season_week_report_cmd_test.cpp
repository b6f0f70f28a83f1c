// season_week_report over a small league: the span's clamping and refusals, the sections the
// reply puts together, the coming week, and the odds it reads from or stores in the cache.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/projection/strengths_key.hpp"
#include "app/projection/team_strengths.hpp"
#include "tests/app/results/results_save.hpp"

namespace app::results {
namespace {

namespace league = test::league;

// Tests season_week_report, which gathers a program's results, race, odds and coming games for a
// span of weeks. The fixture lays out a season in which 101, the user's program, wins a road
// series, is swept, sits idle and then has a series still to play. Tests call the command through
// report() and use count() to see what it wrote to the save. Its odds are stored in standings_odds
// under the number of games played, so the fixture's game counts matter to several checks.
class SeasonWeekReport : public test::ResultsSave {
 protected:
  // Played games add up to 6 after week 1, 11 after week 2 and 12 after week 3. 101 stands at 3-1
  // after week 1 and 3-4 after week 2. Changing a game here shifts these figures and the titles,
  // places and cache keys expected below.
  void SetUp() override {
    ResultsSave::SetUp();
    add_conference(1, 4);
    add_conference(2, 2);
    set_game_row("regular_season", 101);
    for (league::Id program : {101, 102, 103, 104, 201, 202}) add_roster(program);
    // Week 1: a midweek win over 201, then 2 of 3 at 102.
    add_game(1, 1, 101, 201, 5, 2);
    // The home side comes first in add_game, so 2, 5 here is a 5-2 win for 101 on the road.
    add_game(2, 4, 102, 101, 2, 5, true);
    add_game(3, 5, 102, 101, 6, 1, true);
    add_game(4, 6, 102, 101, 3, 4, true);
    add_game(5, 4, 103, 104, 4, 1, true);
    add_game(6, 5, 201, 202, 4, 1, true);
    // Week 2: swept at home by 103; 202 takes first in conference 2.
    for (int i = 0; i < 3; ++i) add_game(7 + i, 11 + i, 101, 103, 2, 6, true);
    add_game(10, 11, 202, 201, 3, 0, true);
    add_game(11, 12, 202, 201, 3, 0, true);
    // Week 3: 101 idle. Week 4: three games with 104, not yet played.
    add_game(12, 18, 102, 103, 1, 0, true);
    // Days 25 to 27 are in week 4, since 25 / 7 + 1 = 4, and begin on its Friday.
    for (int i = 0; i < 3; ++i) add_game(13 + i, 25 + i, 101, 104, {}, {}, true);
  }

  Json report(int from, int to) {
    return call("season_week_report", {{"fromWeek", from}, {"toWeek", to}});
  }

  // For queries that give one row with one integer; only the first column of the first row is
  // read.
  std::int64_t count(const std::string& sql) {
    auto statement = db().prepare(sql);
    statement.step();
    return statement.column_int(0);
  }
};

TEST_F(SeasonWeekReport, RefusesWithoutProgramOutsideTheSeasonAndBeforeAnyGame) {
  // The setups pile up on one save, so each must undo what the case before it broke: the second
  // restores the program, the fourth the phase. Otherwise an earlier refusal would hide the one
  // being tested.
  const auto refuse = [&](const std::string& setup, int to) {
    db().exec(setup);
    return refusal("season_week_report", {{"fromWeek", 1}, {"toWeek", to}});
  };
  EXPECT_EQ(refuse("UPDATE game SET user_program_id = NULL", 1), "choose a program first");
  EXPECT_EQ(refuse("UPDATE game SET user_program_id = 101, phase = 'preseason'", 1),
            "the week report is for the regular season");
  EXPECT_EQ(refuse("UPDATE game SET phase = 'postseason'", 1),
            "the week report is for the regular season");
  EXPECT_EQ(refuse("UPDATE game SET phase = 'regular_season'", 0),
            "the week report starts at week 1");
  EXPECT_EQ(refuse("UPDATE games SET home_runs = NULL, away_runs = NULL", 1),
            "no games played yet");
}

TEST_F(SeasonWeekReport, ARefusedSpanWritesNothing) {
  // SQLite's total_changes() counts rows written since the connection opened, so an equal value
  // afterwards means that neither refused call changed a row.
  const std::int64_t changes = count("SELECT total_changes()");
  EXPECT_EQ(refusal("season_week_report", {{"fromWeek", 1}, {"toWeek", -1}}),
            "the week report starts at week 1");
  // 2^53 does not fit in 32 bits, so the call is turned down while its arguments are read.
  EXPECT_EQ(refusal("season_week_report", {{"fromWeek", std::int64_t{1} << 53}, {"toWeek", 2}}),
            "invalid args `fromWeek` for command `season_week_report`: invalid value: integer "
            "`9007199254740992`, expected i32");
  EXPECT_EQ(count("SELECT total_changes()"), changes);
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds"), 0);
}

TEST_F(SeasonWeekReport, OneWeekReportSections) {
  build().add(league::Coach{.id = 1, .program_id = 101});
  const Json week = report(1, 1);
  std::string keys;
  for (const auto& [key, value] : week.items()) keys += key + " ";
  // The keys are joined in reply order, so adding, dropping or moving a section fails here.
  EXPECT_EQ(keys,
            "from_week to_week title series w l conf_w conf_l record conf_record streak "
            "conference rpi place games_back odds pace goal_rpi hitters pitcher cold "
            "honor_hitter honor_pitcher race berths notes next next_records last ");
  EXPECT_EQ(week["title"], "Took 2 of 3 at School 102");
  ASSERT_EQ(week["series"].size(), 2u);
  // A single midweek game gets no verdict; the three-game set does.
  EXPECT_TRUE(week["series"][0]["verdict"].is_null());
  EXPECT_EQ(week["series"][1]["verdict"], "Won series 2-1");
  EXPECT_EQ(week["record"], Json::array({3, 1}));
  EXPECT_EQ(week["conf_record"], Json::array({2, 1}));
  EXPECT_EQ(week["conference"], "C1");
  // Nothing was played before week 1: no rank, no place, no prior in the race.
  EXPECT_TRUE(week["rpi"]["before"].is_null());
  EXPECT_TRUE(week["rpi"]["after"].is_number());
  EXPECT_TRUE(week["place"]["before"].is_null());
  EXPECT_EQ(week["place"]["after"], 2) << "103 is 1-0, 101 2-1";
  EXPECT_EQ(week["games_back"], 0.0) << "(1 - 2) + (1 - 0) over 2";
  ASSERT_EQ(week["race"].size(), 4u);
  for (const Json& row : week["race"]) EXPECT_TRUE(row["prior"].is_null());
  EXPECT_EQ(week["race"][0]["program_id"], 103);
  EXPECT_EQ(week["berths"], 4);
  // The mandate: a goal, and a pace only where there is a rank.
  EXPECT_TRUE(week["goal_rpi"].is_number());
  EXPECT_TRUE(week["pace"]["before"].is_null());
  EXPECT_TRUE(week["pace"]["after"].is_string());
  // Both odds were projected and stored under their counts of played games.
  EXPECT_TRUE(week["odds"]["before"].is_object());
  EXPECT_EQ(week["odds"]["after"].size(), 3u);
  // The two counts are 0, before week 1, and 6, after it.
  EXPECT_EQ(count("SELECT COUNT(DISTINCT played) FROM standings_odds"), 2);
  EXPECT_EQ(count("SELECT MAX(played) FROM standings_odds"), 6);
  // The coming week is the next with an unplayed game: three games with 104, one record.
  EXPECT_EQ(week["next"].size(), 3u);
  EXPECT_EQ(week["next"][0]["week"], 4);
  EXPECT_EQ(week["next"][0]["weekday"], "Fri");
  ASSERT_EQ(week["next_records"].size(), 1u);
  EXPECT_EQ(week["next_records"][0][0], 104);
  // 104 has played once by the end of week 1, losing 4-1 to 103, hence 0-1.
  EXPECT_EQ((std::array{week["next_records"][0][1], week["next_records"][0][2]}),
            (std::array<Json, 2>{0, 1}));
  EXPECT_TRUE(week["next_records"][0][3].is_number());
  EXPECT_EQ(week["last"], false);
}

TEST_F(SeasonWeekReport, SpanClampsToThePlayedWeeks) {
  // Weeks 0 to 9 become 1 to 3, the last week with a result. The 3-1 of week 1 and 0-3 of week 2
  // give 3-4, and the idle week 3 leaves the losing streak at three.
  const Json clamped = report(0, 9);
  EXPECT_EQ((std::array{clamped["from_week"], clamped["to_week"]}), (std::array<Json, 2>{1, 3}));
  EXPECT_EQ(clamped["title"], "Went 3-4");
  EXPECT_EQ(clamped["streak"], -3);
  EXPECT_TRUE(clamped["honor_hitter"].is_null() && clamped["honor_pitcher"].is_null());
  EXPECT_EQ(report(-1, 999999999), clamped);
  // A span wholly after the played weeks falls back to week 3 at both ends. A low start is
  // likewise moved up to 1, whereas an end below 1 is refused.
  const Json idle = report(5, 9);
  EXPECT_EQ((std::array{idle["from_week"], idle["to_week"]}), (std::array<Json, 2>{3, 3}));
  EXPECT_EQ(idle["title"], "Idle week");
  EXPECT_EQ(idle["series"], Json::array());
  EXPECT_EQ(idle["w"], 0);
  EXPECT_EQ(idle["hitters"], Json::array());
  EXPECT_TRUE(idle["pitcher"].is_null());
  EXPECT_EQ(idle["race"].size(), 4u);
  EXPECT_EQ(idle["race"][0]["prior"], 1) << "conference play had begun before week 3";
}

TEST_F(SeasonWeekReport, NotesKeepOnlyTheOwnConferencesRace) {
  // 201 led conference 2 after winning in week 1; two losses leave it 1-2 against 2-1 for 202.
  // Conference 1 gives no such note, as 103 leads it before and after.
  const Json league_notes = call("week_notes", {{"week", 2}});
  ASSERT_EQ(league_notes.size(), 1u);
  EXPECT_EQ(league_notes[0]["title"], "School 202 takes first in the C2");
  // The report drops it and adds the weekend's upsets of ranked programs.
  const Json week = report(2, 2);
  std::vector<std::string> titles;
  for (const Json& note : week["notes"]) {
    EXPECT_EQ(note["label"], "Upset");
    titles.push_back(note["title"]);
  }
  ASSERT_EQ(titles.size(), 2u);
  // Searches for part of a title, so neither the order of the notes nor the rest of their wording
  // is fixed.
  for (const char* upset : {"School 201 swept at School 202", "School 101 swept vs School 103"})
    EXPECT_TRUE(std::any_of(titles.begin(), titles.end(), [&](const std::string& title) {
      return title.find(upset) != std::string::npos;
    })) << upset;
}

TEST_F(SeasonWeekReport, TheFinalWeekHasNoComingGames) {
  // Ids 13 to 15 are the open series with 104. Giving them scores makes week 4 the last played
  // week and leaves no game to come.
  db().exec("UPDATE games SET home_runs = 4, away_runs = 2 WHERE id >= 13");
  const Json last = report(4, 4);
  EXPECT_EQ(last["last"], true);
  EXPECT_EQ(last["next"], Json::array());
  EXPECT_EQ(last["next_records"], Json::array());
  EXPECT_EQ(last["title"], "Swept School 104");
}

TEST_F(SeasonWeekReport, PlayersOfTheWeekComeFromTheOwnConference) {
  league::Player ada = lineup::testing::rated_player(1, 101, "SS", "R", 500, "rostered");
  ada.first_name = "Ada";
  ada.last_name = "Ames";
  build().add(ada);
  build().add(lineup::testing::rated_player(2, 201, "SS", "R", 500, "rostered"));
  for (league::Id game : {2, 3, 4})
    build().add(league::BattingLine{.game_id = game,
                                    .player_id = 1,
                                    .program_id = 101,
                                    .pa = 4,
                                    .ab = 4,
                                    .h = 2,
                                    .hr = 1,
                                    .rbi = 2});
  // The hitter from 201 has the better week, 9 for 12 with five home runs, but plays in conference
  // 2, so the honor must still go to player 1.
  build().add(league::BattingLine{.game_id = 1,
                                  .player_id = 2,
                                  .program_id = 201,
                                  .pa = 12,
                                  .ab = 12,
                                  .h = 9,
                                  .hr = 5,
                                  .rbi = 9});
  build().add(league::PitchingLine{
      .game_id = 2, .player_id = 1, .program_id = 101, .outs = 18, .decision = "W", .so = 7});
  const Json week = report(1, 1);
  ASSERT_TRUE(week["honor_hitter"].is_object());
  EXPECT_EQ(week["honor_hitter"]["player_id"], 1);
  EXPECT_EQ(week["honor_hitter"]["name"], "Ada Ames");
  EXPECT_EQ(week["honor_hitter"]["pa"], 12);
  // Six hits in 12 at-bats give an on-base share of 0.5. Three singles and three home runs make 15
  // bases, and 15 / 12 = 1.25. Both values are exact in binary, so a plain equality works.
  EXPECT_EQ(week["honor_hitter"]["ops"], 0.5 + 1.25);
  EXPECT_EQ(week["hitters"].size(), 1u);
  EXPECT_EQ(week["pitcher"]["w"], 1);
  EXPECT_EQ(week["pitcher"]["starts"], 1);
  EXPECT_EQ(week["honor_pitcher"]["outs"], 18);
}

TEST_F(SeasonWeekReport, ARepeatedReportIsKeptUntilAWriteAndPerSpan) {
  // Storing the odds is itself a write, so it drops the reply just kept. The second call therefore
  // builds from stored odds and the third can use the kept reply; all three must agree.
  const Json first = report(2, 2);  // stores its odds, so the next call builds it again
  EXPECT_EQ(report(2, 2), first);
  EXPECT_EQ(report(2, 2), first);
  // Another span asked for in between must get its own reply, not the one kept for week 2.
  EXPECT_EQ(report(1, 1)["title"], "Took 2 of 3 at School 102");
  db().exec("UPDATE games SET home_runs = 9 WHERE id = 7");  // 101 wins the first of week 2
  const Json changed = report(2, 2);
  EXPECT_EQ(first["w"], 0);
  EXPECT_EQ(changed["w"], 1);
  // 3-1 after week 1 plus 1-2 in week 2 makes 4-3.
  EXPECT_EQ(changed["record"], Json::array({4, 3})) << "the season through week 2";
}

TEST_F(SeasonWeekReport, CachedOddsAreReadAndNothingIsProjected) {
  // This must come before the strengths key is computed: the key has to describe the teams without
  // players, or the rows below would not match when the report looks them up.
  db().exec("DELETE FROM players");  // a projection would now fail for want of rosters
  // Week 2 begins after 6 played games and ends after 11; the rows are those of the teams as
  // they stand.
  const std::string strengths =
      std::to_string(projection::strengths_key(projection::team_strengths(db(), 101)));
  // The last of the three odds is played / 100.0, so 6 games give 0.06 and 11 give 0.11. Each
  // value thus shows which row it was read from.
  for (std::int64_t played : {6, 11})
    for (league::Id program : {101, 102})
      db().exec("INSERT INTO standings_odds VALUES (2027, " + std::to_string(played) + ", " +
                std::to_string(program) + ", 0.5, 0.25, " + std::to_string(played) + " / 100.0, " +
                strengths + ")");
  const Json week = report(2, 2);
  EXPECT_EQ(week["odds"]["before"]["cws"], 0.06);
  EXPECT_EQ(week["odds"]["after"]["cws"], 0.11);
  // Two counts for two programs make the four rows inserted above; a projection would have added
  // more.
  EXPECT_EQ(count("SELECT COUNT(*) FROM standings_odds"), 4);
}

}  // namespace
}  // namespace app::results
