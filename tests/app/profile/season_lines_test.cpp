// A profile's season lines, rating history and game log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/profile/profile_league.hpp"

namespace app::profile {
namespace {

using test::kSaveYear;
using test::rated;
using namespace test::league;

// Asks for the whole profile; each test then picks the part it checks. A failed reply is recorded
// but doesn't end the test.
Json profile_of(AppContext& context, std::int64_t player) {
  const dispatch::Reply reply = test::ask(context, "player_profile", {{"playerId", player}});
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Keeps the order of the list, so the tests below check sorting with it too. A null value under
// the key throws.
std::vector<std::int64_t> column(const Json& list, const char* key) {
  std::vector<std::int64_t> out;
  for (const auto& item : list) out.push_back(item[key].get<std::int64_t>());
  return out;
}

// Past years come from stored rows, and 2027, the year in play, is summed from its game lines with
// one row per program. Rows sort by year and then program id, not by when he played: Alder comes
// before Birch in 2027 although he batted for Birch first.
TEST(SeasonLines, StoredYearsThenTheSeasonInPlayByProgram) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  builder.add(rated(1, 1, "SS", 500));
  // Added newest first and with program 2 ahead of 1, so the expected order can only come from
  // sorting.
  builder.add({PlayerSeason{.year = 2026, .program_id = 2, .counts = {{"pa", 90}}},
               PlayerSeason{.year = 2026, .program_id = 1, .counts = {{"pa", 80}}},
               PlayerSeason{.year = 2025, .program_id = 2}});
  test::add_played_games(builder, 1, 3);
  // This year he batted for Birch first and later for Alder, and pitched once for Alder.
  builder.add(BattingLine{.game_id = 1, .program_id = 2, .pa = 5, .ab = 4, .h = 2, .bb = 1});
  builder.add(BattingLine{.game_id = 2, .pa = 3, .ab = 3, .hr = 1});
  // Sequence 0 marks the starter, which gives gs 1, and the decision W gives w 1.
  builder.add(PitchingLine{.game_id = 3, .seq = 0, .outs = 9, .decision = "W", .so = 4});
  const Json seasons = profile_of(context, 1)["seasons"];
  EXPECT_EQ(column(seasons, "year"), (std::vector<std::int64_t>{2025, 2026, 2026, 2027, 2027}));
  EXPECT_EQ(column(seasons, "program_id"), (std::vector<std::int64_t>{2, 1, 2, 1, 2}));
  Json alder = seasons[3];
  // These two computed figures are taken out of a copy so the rest can be compared as exact text.
  // The untouched seasons[3] still has war, of which only the type is checked.
  alder["pitching"].erase("fip_base");
  alder.erase("war");
  // Counts are added up as stored and not derived from one another: the line has a home run but no
  // hit, so hr is 1 and h stays 0.
  EXPECT_EQ(alder.dump(),
            R"({"year":2027,"program_id":1,"school":"Alder","class":"FR",)"
            R"("batting":{"g":1,"pa":3,"ab":3,"r":0,"h":0,"doubles":0,"triples":0,"hr":1,)"
            R"("rbi":0,"bb":0,"so":0,"hbp":0,"sb":0,"cs":0,"sf":0},)"
            R"("pitching":{"g":1,"gs":1,"w":1,"l":0,"sv":0,"outs":9,"h":0,"r":0,"er":0,)"
            R"("bb":0,"so":4,"hr":0,"hbp":0}})");
  EXPECT_TRUE(seasons[3]["war"].is_number_float());
  EXPECT_EQ(seasons[4]["batting"]["h"], 2);
  // In a season row, a side he never played is all zeros, unlike the game log, where it is null.
  EXPECT_EQ(seasons[4]["pitching"]["g"], 0);
}

TEST(SeasonLines, AClosedYearIsOnlyItsStoredRow) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  builder.add(rated(1, 1, "SS", 500));
  test::add_played_games(builder, 1, 2);
  test::add_lines_at(builder, 1, 1, 2, "SS");
  // Once the year in play has a stored row, the game lines no longer count: g must be 40, not the
  // 2 from the lines nor 42 from both.
  builder.add(PlayerSeason{.year = kSaveYear, .counts = {{"g", 40}, {"pa", 150}}});
  const Json seasons = profile_of(context, 1)["seasons"];
  ASSERT_EQ(seasons.size(), 1u);
  EXPECT_EQ(seasons[0]["batting"]["g"], 40);
  EXPECT_EQ(seasons[0]["batting"]["pa"], 150);
}

// Each development row gives an entry for its own year from the values before the growth, and the
// last row also gives one for the following year from the values after it. So rows for 2025, 2026
// and 2028 give entries for those years and 2029, and none for 2027. Classes count from hs_class:
// 2024 makes 2025 FR and 2028 SR, and 2029 is past the last class.
TEST(RatingHistory, RebuildsEachYearFromTheDevelopmentRows) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player player = rated(1, 1, "SP", 600);
  player.hs_class = 2024;
  test::LeagueBuilder(connection).add(player);
  test::league::add_growth(
      connection, {Development{.year = 2025,
                               .ovr_before = 40,
                               .ovr_after = 45,
                               .ratings_before = "40,41,42,43,44",
                               .ratings_after = "45,45,45,45,45"},
                   // Carried in from 2025's ratings after plus this year's training.
                   Development{.year = 2026,
                               .ovr_before = 45,
                               .ovr_after = 50,
                               .ratings_before = "",
                               .ratings_after = "50,50,50,50,50"},
                   // No 2027 row, so 2028 has no previous text to rebuild from.
                   Development{.year = 2028,
                               .ovr_before = 50,
                               .ovr_after = 55,
                               .ratings_before = "",
                               .ratings_after = R"({"stamina":55,"fastball":56,"offspeed":57,)"
                                                R"("control":58,"iq":59})"}});
  // Control is the fourth rating of a pitcher, after stamina, fastball and offspeed, so only the
  // fourth 45 of 2026 becomes 47. The names must match despite the capital letter.
  test::league::add_growth(connection, Training{.year = 2026, .rating = "Control", .gain = 2});
  // Ratings are read from both stored forms: 2025 from a comma list, 2029 from an object with
  // named ratings. Where they can't be rebuilt, as in 2028, the entry still stands with its ovr
  // and five nulls.
  EXPECT_EQ(profile_of(context, 1)["rating_history"].dump(),
            R"([{"year":2025,"class":"FR","ovr":40,"ratings":[40,41,42,43,44]},)"
            R"({"year":2026,"class":"SO","ovr":45,"ratings":[45,45,45,47,45]},)"
            R"({"year":2028,"class":"SR","ovr":50,"ratings":[null,null,null,null,null]},)"
            R"({"year":2029,"class":"--","ovr":55,"ratings":[55,56,57,58,59]}])");
}

// The 51 that ends 2027 is also where 2028 starts, so it appears once. Two rows thus give 48, 51
// and 54, the last dated the year after the final row.
TEST(RatingHistory, ConsecutiveRowsGiveOneEntryMoreThanRows) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add(rated(1, 1, "SS", 500));
  test::league::add_growth(connection,
                           {Development{.year = 2027, .ovr_before = 48, .ovr_after = 51},
                            Development{.year = 2028, .ovr_before = 51, .ovr_after = 54}});
  const Json history = profile_of(context, 1)["rating_history"];
  EXPECT_EQ(column(history, "year"), (std::vector<std::int64_t>{2027, 2028, 2029}));
  EXPECT_EQ(column(history, "ovr"), (std::vector<std::int64_t>{48, 51, 54}));
}

// A save two years after the senior season of player 1, class of 2027, who has left.
db::Connection& add_departed_of_2027(AppContext& context) {
  db::Connection& connection = test::open_program_save(context);
  // Class of 2027 means freshman in 2028 and senior in 2031, so 2033 is two years after his last
  // possible season.
  connection.exec("UPDATE game SET year = 2033");
  Player player = rated(1, 1, "SS", 500);
  player.hs_class = 2027;
  player.status = "departed";
  test::LeagueBuilder(connection).add(player);
  return connection;
}

// A graduate's history ends with his last season: later entries go, and his last ratings are
// dated that season, with its class, when nothing earlier is left to show them.
TEST(RatingHistory, AGraduatesLastRatingsAreDatedHisLastSeason) {
  // His stored seasons end in 2031. Rows through 2031 would add an entry for 2032, which is cut. A
  // 2032 row alone would leave nothing, so one entry dated 2031 takes its place, as it does with
  // no rows at all. A 2030 row already closes with 2031.
  struct Case {
    std::vector<std::int64_t> development_years;
    std::vector<std::int64_t> history_years;
  };
  const Case cases[] = {
      {{2029, 2030, 2031}, {2029, 2030, 2031}},
      {{2032}, {2031}},
      {{2030}, {2030, 2031}},
      {{}, {2031}},
  };
  for (const Case& c : cases) {
    // Each case needs its own save, since rows of an earlier case would change the history.
    AppContext context;
    db::Connection& connection = add_departed_of_2027(context);
    test::LeagueBuilder(connection).add({PlayerSeason{.year = 2030}, PlayerSeason{.year = 2031}});
    for (std::int64_t year : c.development_years)
      test::league::add_growth(connection, Development{.year = year});
    const Json history = profile_of(context, 1)["rating_history"];
    const std::size_t rows = c.development_years.size();
    EXPECT_EQ(column(history, "year"), c.history_years) << rows;
    EXPECT_EQ(history.back()["class"].get<std::string>(), "SR") << rows;
  }
}

// A departed player no longer changes: his history ends with his last season on a roster, played
// or not, with its class, and shows him there as his profile does. Class of 2027, two years
// after his senior season; `first` is the league's first season.
TEST(RatingHistory, ADepartedPlayersLastEntryIsHisLastSeasonOnARoster) {
  // The years in lines become stored season rows and those in growth become development rows.
  struct Case {
    const char* who;
    std::vector<std::int64_t> lines;
    std::vector<std::int64_t> growth;
    std::int64_t first;
    std::vector<std::int64_t> history_years;
    std::string last_class;
  };
  // With no lines or growth, the one entry is his freshman year 2028, or the league's first season
  // if that is later, as with 2031. In the fourth case the lines stop at 2029, but growth in 2030
  // carries him into 2031, so he still ends as a senior.
  const Case cases[] = {
      {"a senior in the first season, no game", {}, {}, 2031, {2031}, "SR"},
      {"a freshman who never played", {}, {}, 2026, {2028}, "FR"},
      {"gone after one season played", {2028}, {}, 2026, {2028}, "FR"},
      {"no game as a senior",
       {2028, 2029},
       {2028, 2029, 2030},
       2026,
       {2028, 2029, 2030, 2031},
       "SR"},
      {"played through",
       {2028, 2029, 2030, 2031},
       {2028, 2029, 2030},
       2026,
       {2028, 2029, 2030, 2031},
       "SR"},
  };
  for (const Case& c : cases) {
    AppContext context;
    db::Connection& connection = add_departed_of_2027(context);
    test::LeagueBuilder builder(connection);
    builder.add(Season{.year = c.first});
    for (std::int64_t year : c.lines) builder.add(PlayerSeason{.year = year});
    // Each growth ends at 52 while he trained to 50 in every rating since.
    for (std::int64_t year : c.growth)
      test::league::add_growth(connection, Development{.year = year});
    const Json profile = profile_of(context, 1);
    // This refers into profile, so the reply has to stay in a named variable while the history is
    // read.
    const Json& history = profile["rating_history"];
    EXPECT_EQ(column(history, "year"), c.history_years) << c.who;
    EXPECT_EQ(history.back()["class"], c.last_class) << c.who;
    // The last entry takes the player's current values. Built from the last growth row it would
    // show 52 instead of 50.
    EXPECT_EQ(history.back()["ovr"], profile["ovr"]) << c.who;
    EXPECT_EQ(history.back()["ratings"], profile["ratings"]) << c.who;
  }
}

// The log holds only played games of the save's year, sorted by day and not by id: game 2 on day
// 0, game 1 on day 13, game 3 on day 14. Game 4 has no score and game 5 is last year's, so the
// lines he has in them are left out.
TEST(GameLog, OneEntryPerPlayedGameByDay) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder builder(connection);
  builder.add(rated(1, 2, "RP", 500));
  builder.add({Game{.id = 1, .day = 13, .home_id = 1, .away_id = 2, .home_runs = 2, .away_runs = 7},
               Game{.id = 2, .day = 0, .home_id = 2, .away_id = 1, .home_runs = 4, .away_runs = 1},
               Game{.id = 3,
                    .day = 14,
                    .stage = "regional",
                    .home_id = 2,
                    .away_id = 1,
                    .home_runs = 3,
                    .away_runs = 3},
               Game{.id = 4, .day = 20, .home_id = 2, .away_id = 1},
               Game{.id = 5, .year = kSaveYear - 1, .day = 1, .home_runs = 1, .away_runs = 0}});
  // He bats and pitches in game 1, and both lines must end up in a single entry.
  builder.add(BattingLine{.game_id = 1, .program_id = 2, .position = "", .ab = 2, .h = 1});
  builder.add(PitchingLine{.game_id = 1, .program_id = 2, .seq = 0, .outs = 15, .decision = "W"});
  // Sequence 3 means he came in as a reliever, so started is false.
  builder.add(PitchingLine{.game_id = 2, .program_id = 2, .seq = 3, .outs = 2, .pitches = 30});
  builder.add(PitchingLine{.game_id = 3, .program_id = 2, .seq = 1, .decision = "S"});
  builder.add(PitchingLine{.game_id = 4, .program_id = 2});  // not played yet
  builder.add(PitchingLine{.game_id = 5, .program_id = 2});  // last year
  const Json games = profile_of(context, 1)["games"];
  EXPECT_EQ(column(games, "game_id"), (std::vector<std::int64_t>{2, 1, 3}));
  // Home, opponent and runs are seen from the program he played for, here Birch at home to Alder.
  // Batting is null because he has no batting line in this game, and so is the decision he didn't
  // get.
  EXPECT_EQ(games[0].dump(),
            R"({"game_id":2,"week":1,"weekday":"Mon","stage":"regular","home":true,)"
            R"("opponent":"Alder","opponent_id":1,"runs_for":4,"runs_against":1,"batting":null,)"
            R"("pitching":{"started":false,"outs":2,"h":0,"r":0,"er":0,"bb":0,"so":0,"hr":0,)"
            R"("pitches":30,"decision":null}})");
  // Weeks count from 1 and start on Monday with day 0. Day 13 is 13 / 7 = 1 full week with 6 days
  // over, so it is the Sunday of week 2, and day 14 opens week 3.
  EXPECT_EQ(games[1]["week"], 2);
  EXPECT_EQ(games[1]["weekday"], "Sun");
  EXPECT_EQ(games[1]["home"], false);
  // Birch was the away side here, so its runs come from away_runs.
  EXPECT_EQ(games[1]["runs_for"], 7);
  // A game's batting has the position but leaves out pa, hbp, cs and sf, which the season row does
  // show.
  EXPECT_EQ(games[1]["batting"].dump(),
            R"({"position":"","ab":2,"r":0,"h":1,"doubles":0,"triples":0,"hr":0,"rbi":0,)"
            R"("bb":0,"so":0,"sb":0})");
  EXPECT_EQ(games[1]["pitching"]["started"], true);
  EXPECT_EQ(games[1]["pitching"]["decision"], "W");
  EXPECT_EQ(games[2]["week"], 3);
  EXPECT_EQ(games[2]["weekday"], "Mon");
  EXPECT_EQ(games[2]["stage"], "regional");
}

}  // namespace
}  // namespace app::profile
