// leaders, leaderboard and records_meta through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/dispatch/invoke.hpp"
#include "tests/app/stats/award_rows.hpp"
#include "tests/app/stats/awards_league.hpp"

namespace app::stats {
namespace {

using namespace test::league;
using test::awards::Award;
using test::awards::AwardFinalist;
namespace awards = test::awards;
using test::AwardsLeague;
using test::kAwardsYear;

// Each inner pair whose first item is a string becomes a key and its value, so this builds an
// object such as {"kind":"season","year":2026}.
Json span_season(std::int64_t year) { return {{"kind", "season"}, {"year", year}}; }
// The doubled braces matter: with one pair fewer the JSON library would build the array
// ["kind","career"] instead of an object.
const Json kCareer = {{"kind", "career"}};
const Json kBest = {{"kind", "best_seasons"}};
const Json kNation = {{"kind", "national"}};

Json leaders(AwardsLeague& s, const Json& span, const Json& scope = kNation) {
  return s.ok("leaders", {{"span", span}, {"scope", scope}});
}

// The side has to be given with the key because WAR stands on both sides; the reply has the same
// two-sided form as that of leaders, so board() reads either one.
Json leaderboard(AwardsLeague& s, const Json& span, const std::string& stat, bool pitching,
                 const Json& scope = kNation) {
  return s.ok("leaderboard",
              {{"span", span}, {"scope", scope}, {"stat", stat}, {"pitching", pitching}});
}

// Finds a board by its key on one side of a book and returns a reference into that book. A caller
// that passes a temporary must finish with the result within the same expression, or copy it.
const Json& board(const Json& book, const std::string& stat, bool pitching) {
  for (const Json& entry : book[pitching ? "pitching" : "batting"])
    if (entry["stat"] == stat) return entry;
  // A reference needs something that outlives the call, so a static null stands in for a board
  // that wasn't found. ADD_FAILURE records the failure without leaving the function, hence the
  // return after it.
  static const Json none;
  ADD_FAILURE() << "no board " << stat;
  return none;
}

// "player:rank" of each row of a board.
std::vector<std::string> ranking(const Json& entry) {
  // Both numbers are dumped as plain integers, so player 3 at rank 1 reads "3:1". A board without
  // rows gives an empty vector.
  std::vector<std::string> text;
  for (const Json& row : entry["rows"])
    text.push_back(row["player_id"].dump() + ":" + row["rank"].dump());
  return text;
}

// Asks for the whole book on every call, so a call after a write sees what the command answers
// then. The temporary book lives until the inner overload has copied its rows into strings.
std::vector<std::string> ranking(AwardsLeague& s, const Json& span, const std::string& stat,
                                 bool pitching = false, const Json& scope = kNation) {
  return ranking(board(leaders(s, span, scope), stat, pitching));
}

// Boards are there even when nobody stands on them, and their order is part of the reply: the key
// lists are compared in sequence, not as sets.
TEST(Leaders, ANewSaveListsEveryBoardInTableOrderWithoutRows) {
  AwardsLeague s;
  for (const Json& span : {span_season(kAwardsYear), kBest, kCareer}) {
    const Json book = leaders(s, span);
    std::vector<std::string> batting;
    std::vector<std::string> pitching;
    for (const Json& entry : book["batting"]) {
      batting.push_back(entry["stat"]);
      EXPECT_EQ(entry["rows"], Json::array());
    }
    for (const Json& entry : book["pitching"]) {
      pitching.push_back(entry["stat"]);
      EXPECT_EQ(entry["rows"], Json::array());
    }
    EXPECT_EQ(batting, (std::vector<std::string>{"WAR", "AVG", "OBP", "SLG", "OPS", "ISO", "BABIP",
                                                 "BB%", "K%", "HR", "RBI", "H", "R", "2B", "SB",
                                                 "Fld", "Arm", "Frm"}));
    EXPECT_EQ(pitching, (std::vector<std::string>{"WAR", "ERA", "FIP", "WHIP", "K/9", "BB/9",
                                                  "HR/9", "K/BB", "SO", "W", "SV", "IP"}));
    // One whole board is compared, so an added, missing or renamed field shows up here as well as
    // a changed title or format.
    EXPECT_EQ(book["pitching"][1],
              Json::parse(R"({"stat":"ERA","title":"Earned run average","format":"era",
                              "rows":[]})"));
  }
}

TEST(Leaders, ARowsShape) {
  AwardsLeague s;
  s.player(7, 2, "RF");
  // One win and one loss make two games, so a rate needs four plate appearances; the nine below
  // are enough for the AVG board.
  s.builder.add(Season{.program_id = 2, .year = 2026, .w = 1, .l = 1});
  s.builder.add(PlayerSeason{7, 2026, 2, {{"pa", 9}, {"ab", 8}, {"h", 3}, {"p_outs", 2}}});
  // The book is held in a variable because the row taken from it below is only a reference into
  // it.
  const Json book = leaders(s, span_season(2026));
  // at(0) throws if the board is empty, where plain indexing past the end of a const array would
  // be undefined.
  const Json& row = board(book, "AVG", false)["rows"].at(0);
  // Three hits in eight at bats are 0.375, a value a double holds exactly, so the whole row can be
  // compared for equality. The row's outs are those he pitched, stored as p_outs.
  EXPECT_EQ(row, Json::parse(R"({"rank":1,"pa":9,"outs":2,"player_id":7,"name":"First7 Last7",
                                 "position":"RF","program_id":2,"school":"School 2",
                                 "years":"2026","value":0.375})"))
      << row.dump();
}

TEST(Leaders, RatesNeedTwoPlateAppearancesOrOneInningPerTeamGame) {
  AwardsLeague s;
  // Program 1 played 50 games, program 2 has no season row, program 3 one of 0 games.
  s.builder.add({Season{.program_id = 1, .year = 2026, .w = 30, .l = 20},
                 Season{.program_id = 3, .year = 2026, .w = 0, .l = 0}});
  // Each entry is player, program, plate appearances and outs. Program 1's 50 games ask for 100 PA
  // and 150 outs: player 1 meets both exactly and player 2 is one PA short. Programs 2 and 3 are
  // held to the minimum of one game, 2 PA and 3 outs, which players 3 and 5 meet and player 4
  // misses on both counts.
  const std::vector<std::tuple<Id, Id, std::int64_t, std::int64_t>> hitters = {
      {1, 1, 100, 150}, {2, 1, 99, 150}, {3, 2, 2, 3}, {4, 2, 1, 2}, {5, 3, 2, 3}};
  for (const auto& [id, program, pa, outs] : hitters) {
    s.player(id, program, "2B");
    s.builder.add(PlayerSeason{
        id, 2026, program, {{"pa", pa}, {"ab", pa}, {"h", 1}, {"p_outs", outs}, {"p_er", 1}}});
  }
  // Two outs without an earned run would lead the ERA board at 0.00, so his absence there shows
  // that the minimum is applied.
  s.player(6, 2, "RP");
  s.builder.add(PlayerSeason{6, 2026, 2, {{"p_outs", 2}, {"p_so", 2}}});
  // Players 3 and 5 both hit 1 for 2 and share first; player 1, at 1 for 100, is third because the
  // tie takes up two places.
  EXPECT_EQ(ranking(s, span_season(2026), "AVG"), (std::vector<std::string>{"3:1", "5:1", "1:3"}));
  // With one earned run each, 150 outs give an ERA of 0.18 to players 1 and 2, and 3 outs give
  // 9.00 to players 3 and 5.
  EXPECT_EQ(ranking(s, span_season(2026), "ERA", true),
            (std::vector<std::string>{"1:1", "2:1", "3:3", "5:3"}));
  // Counting boards take everyone with a count.
  EXPECT_EQ(ranking(s, span_season(2026), "SO", true), (std::vector<std::string>{"6:1"}));
}

// Sets a played game's lines in the current year beside a stored season of the same player, to
// show which source each span reads.
TEST(Leaders, TheYearInPlayComesFromItsBoxLinesWithWarComputed) {
  AwardsLeague s;
  s.player(1, 1, "CF").player(2, 2, "SS").player(3, 2, "SP");
  s.builder.add(Game{
      .id = 1, .year = kAwardsYear, .home_id = 1, .away_id = 2, .home_runs = 5, .away_runs = 1});
  s.builder.add(BattingLine{.game_id = 1,
                            .player_id = 1,
                            .program_id = 1,
                            .position = "CF",
                            .pa = 2,
                            .ab = 2,
                            .h = 2,
                            .hr = 1,
                            .fo = 9,
                            .po = 3});
  // One plate appearance is below the two that a single game asks for, so player 2 misses the AVG
  // board but still gets a WAR row.
  s.builder.add(BattingLine{.game_id = 1, .player_id = 2, .program_id = 2, .pa = 1, .ab = 1});
  // Three outs are exactly the one inning asked for after one game, so player 3 just makes the ERA
  // board.
  s.builder.add(
      PitchingLine{.game_id = 1, .player_id = 3, .program_id = 2, .outs = 3, .er = 1, .so = 2});
  // A closed season of player 1 does not belong to the season span of the year in play.
  s.builder.add(PlayerSeason{1, 2026, 1, {{"pa", 400}, {"ab", 380}, {"h", 150}, {"hr", 30}}});

  const Json book = leaders(s, span_season(kAwardsYear));
  EXPECT_EQ(ranking(board(book, "AVG", false)), (std::vector<std::string>{"1:1"}));
  EXPECT_EQ(ranking(board(book, "ERA", true)), (std::vector<std::string>{"3:1"}));
  // One home run, not 31: the 30 from 2026 are not added in.
  EXPECT_EQ(board(book, "HR", false)["rows"][0]["value"], 1.0);
  // WAR has no minimum, so both hitters are listed; player 3 has only a pitching line and isn't on
  // the batting side.
  EXPECT_EQ(board(book, "WAR", false)["rows"].size(), 2u);
  // No line above carries a WAR value, so a figure other than zero must have been worked out from
  // the box lines.
  EXPECT_NE(board(book, "WAR", false)["rows"][0]["value"], 0.0);

  // A past season never includes the year in play; best seasons hold both years.
  EXPECT_EQ(board(leaders(s, span_season(2026)), "HR", false)["rows"][0]["value"], 30.0);
  // Best seasons rank seasons, not players: player 1 appears twice, with his 30 home runs of 2026
  // ahead of his one in the year in play.
  EXPECT_EQ(ranking(s, kBest, "HR"), (std::vector<std::string>{"1:1", "1:2"}));
}

// The year in play's rates lead its own boards on its games played so far, but stand among the
// best seasons of every scope only once they reach a whole season's minimum: two plate
// appearances or one inning per game of the program's schedule, played or not.
TEST(Leaders, TheYearInPlayStandsAmongTheBestSeasonsOnAWholeSeasonsMinimum) {
  const Json kConference1 = {{"kind", "conference"}, {"id", 1}};
  const Json kProgram1 = {{"kind", "program"}, {"id", 1}};
  // Program 1 has played one of its ten games: a whole season's minimum is 20 PA and 30 outs.
  for (const auto& [pa, outs, among_best] :
       {std::tuple{2, 3, false}, {19, 29, false}, {20, 30, true}}) {
    SCOPED_TRACE(::testing::Message() << pa << " PA, " << outs << " outs");
    AwardsLeague s;
    s.player(1, 1, "CF").player(2, 1, "SP").player(5, 2, "1B");
    // Program 1 is at home in all ten games, against program 2 on odd days and program 3 on even
    // ones. They are added without a score, so none counts as played yet.
    for (Id game = 1; game <= 10; ++game)
      s.builder.add(Game{
          .id = game, .year = kAwardsYear, .day = game, .home_id = 1, .away_id = game % 2 ? 2 : 3});
    // A score turns game 1 into a played one, leaving nine on the schedule.
    s.db.exec("UPDATE games SET home_runs = 1, away_runs = 0 WHERE id = 1");
    // A hit in every at bat gives an average of 1.000, so he leads any AVG board he qualifies for
    // and his absence can only come from the minimum.
    s.builder.add(BattingLine{.game_id = 1, .player_id = 1, .pa = pa, .ab = pa, .h = pa, .hr = 1});
    s.builder.add(
        PitchingLine{.game_id = 1, .player_id = 2, .program_id = 1, .outs = outs, .so = 1});
    // A closed season that qualifies on its own 50 games.
    s.builder.add(Season{.program_id = 2, .year = 2027, .w = 30, .l = 20});
    // 100 PA over 50 games is exactly the minimum, and 30 hits make .300, so he is second behind
    // player 1 when that season counts and first when it doesn't.
    s.builder.add(PlayerSeason{5, 2027, 2, {{"pa", 100}, {"ab", 100}, {"h", 30}}});

    // Within its own year only the one played game counts, so 2 PA and 3 outs are enough in all
    // three cases.
    EXPECT_EQ(ranking(s, span_season(kAwardsYear), "AVG"), (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(ranking(s, span_season(kAwardsYear), "ERA", true), (std::vector<std::string>{"2:1"}));
    const std::vector<std::string> avg =
        among_best ? std::vector<std::string>{"1:1", "5:2"} : std::vector<std::string>{"5:1"};
    // No closed season here has any outs, so the ERA board is empty until player 2 reaches 30.
    const std::vector<std::string> era =
        among_best ? std::vector<std::string>{"2:1"} : std::vector<std::string>{};
    EXPECT_EQ(ranking(s, kBest, "AVG"), avg);
    EXPECT_EQ(ranking(s, kBest, "ERA", true), era);
    // The full board must apply the same minimum as the ten-row one.
    EXPECT_EQ(ranking(board(leaderboard(s, kBest, "AVG", false), "AVG", false)), avg);
    for (const Json& scope : {kConference1, kProgram1}) {
      SCOPED_TRACE(scope.dump());
      // Player 5's program belongs to neither scope, so player 1 stands alone or the board is
      // empty.
      EXPECT_EQ(ranking(s, kBest, "AVG", false, scope),
                among_best ? std::vector<std::string>{"1:1"} : std::vector<std::string>{});
      EXPECT_EQ(ranking(s, kBest, "ERA", true, scope), era);
    }
    // Counting boards take his season whatever its length.
    EXPECT_EQ(ranking(s, kBest, "HR"), (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(ranking(s, kBest, "SO", true), (std::vector<std::string>{"2:1"}));
  }
}

TEST(Leaders, CareersNeedThreeHundredPlateAppearancesForRates) {
  AwardsLeague s;
  s.player(1, 1, "C").player(2, 2, "C").player(3, 4, "C");
  // Player 1 totals 299 PA, one short of the rate minimum, though his five home runs lead that
  // board. Player 2 has exactly 300 and hits .200. Player 3 has 350 with 100 hits, about .286. His
  // 2027 season is added before his 2024 one, so taking the program of the last row added would
  // give 3 instead of 4.
  s.builder.add({
      PlayerSeason{1, 2025, 1, {{"pa", 150}, {"ab", 150}, {"h", 50}, {"hr", 2}}},
      PlayerSeason{1, 2026, 1, {{"pa", 149}, {"ab", 149}, {"h", 50}, {"hr", 3}}},
      PlayerSeason{2, 2024, 2, {{"pa", 300}, {"ab", 300}, {"h", 60}, {"hr", 1}}},
      // A player who moved: his career's program is that of his latest season.
      PlayerSeason{3, 2027, 4, {{"pa", 100}, {"ab", 100}, {"h", 30}, {"hr", 1}}},
      PlayerSeason{3, 2024, 3, {{"pa", 250}, {"ab", 250}, {"h", 70}, {"hr", 1}}},
  });
  const Json book = leaders(s, kCareer);
  EXPECT_EQ(ranking(board(book, "AVG", false)), (std::vector<std::string>{"3:1", "2:2"}));
  EXPECT_EQ(ranking(board(book, "HR", false)), (std::vector<std::string>{"1:1", "3:2", "2:3"}));
  const Json& moved = board(book, "AVG", false)["rows"][0];
  EXPECT_EQ(moved["program_id"], 4);
  EXPECT_EQ(moved["school"], "School 4");
  EXPECT_EQ(moved["years"], "2024\u201327");
  EXPECT_EQ(moved["pa"], 350);

  AwardsLeague late(1, 2102);
  late.player(1, 1, "C");
  // The closing year is cut to its last two digits with the zero kept, so 2101 reads 01 even
  // across a century.
  late.builder.add({PlayerSeason{1, 2099, 1, {{"pa", 5}, {"h", 1}, {"ab", 5}}},
                    PlayerSeason{1, 2101, 1, {{"pa", 5}, {"h", 1}, {"ab", 5}}}});
  EXPECT_EQ(board(leaders(late, kCareer), "H", false)["rows"][0]["years"], "2099\u201301");
}

TEST(Leaders, TiesShareARankAndTheTopTenGoToTheLowestIds) {
  AwardsLeague s;
  // Players are added from the highest id down, so the ascending order expected below can't come
  // from the order of insertion.
  for (Id id = 12; id >= 1; --id) {
    s.player(id, 1, "LF");
    s.builder.add(PlayerSeason{id, 2026, 1, {{"pa", 10}, {"hr", 4}}});
  }
  // All twelve tie for first, yet the book is cut at ten rows: ranks don't stretch the cut, and
  // players 11 and 12 fall to their ids.
  const std::vector<std::string> ten = ranking(s, span_season(2026), "HR");
  EXPECT_EQ(ten, (std::vector<std::string>{"1:1", "2:1", "3:1", "4:1", "5:1", "6:1", "7:1", "8:1",
                                           "9:1", "10:1"}));
  // The single board has no cut and shows all twelve.
  EXPECT_EQ(leaderboard(s, span_season(2026), "HR", false)["batting"][0]["rows"].size(), 12u);
}

TEST(Leaders, AMissingPlayerKeepsHisPlaceInTheNumbering) {
  AwardsLeague s;
  // With foreign keys enforced, a season row for a player who doesn't exist could be refused.
  s.db.exec("PRAGMA foreign_keys = OFF");
  // Over 1000 at bats the averages are .400, .350, .350 and .300, so the ranks are 1, 2, 2 and 4.
  const std::vector<std::pair<Id, std::int64_t>> hitters = {{1, 400}, {2, 350}, {3, 350}, {4, 300}};
  for (const auto& [id, hits] : hitters) {
    if (id != 1) s.player(id, 1, "1B");  // player 1 is gone
    s.builder.add(PlayerSeason{id, 2026, 1, {{"pa", 1000}, {"ab", 1000}, {"h", hits}}});
  }
  // Ranks are given before names are looked up: the nameless leader's row is dropped, but the
  // others don't move up.
  EXPECT_EQ(ranking(s, span_season(2026), "AVG"), (std::vector<std::string>{"2:2", "3:2", "4:4"}));
  // Once the player exists his row appears at the rank kept for him, and no other rank changes.
  s.player(1, 1, "1B");
  EXPECT_EQ(ranking(s, span_season(2026), "AVG"),
            (std::vector<std::string>{"1:1", "2:2", "3:2", "4:4"}));
}

// A scope is settled by where a program is now, not by where it was when the season was played.
TEST(Leaders, ScopesCountTheSeasonsOfPresentMembers) {
  AwardsLeague s;
  s.player(1, 1, "SS").player(2, 2, "SS").player(3, 3, "SS");
  s.builder.add({PlayerSeason{1, 2026, 1, {{"pa", 5}, {"hr", 1}}},
                 PlayerSeason{2, 2026, 2, {{"pa", 5}, {"hr", 2}}},
                 PlayerSeason{3, 2026, 3, {{"pa", 5}, {"hr", 3}}}});
  const Json conference_1 = {{"kind", "conference"}, {"id", 1}};
  EXPECT_EQ(ranking(s, kBest, "HR", false, conference_1), (std::vector<std::string>{"1:1"}));
  EXPECT_EQ(ranking(s, kBest, "HR", false, {{"kind", "program"}, {"id", 3}}),
            (std::vector<std::string>{"3:1"}));
  // A program id that doesn't exist gives boards without rows, not an error.
  EXPECT_EQ(ranking(s, kBest, "HR", false, {{"kind", "program"}, {"id", 99}}),
            std::vector<std::string>{});
  // Program 3 moves into conference 1 and brings its 2026 season along; program 1 leaves.
  s.db.exec("UPDATE programs SET conference_id = 1 WHERE id = 3");
  // Player 1's season leaves conference 1 together with his program, although it was played there.
  s.db.exec("UPDATE programs SET conference_id = 2 WHERE id = 1");
  EXPECT_EQ(ranking(s, kBest, "HR", false, conference_1), (std::vector<std::string>{"3:1"}));
}

TEST(Leaderboard, OneBoardOnItsSideWhoseHeadIsTheLeadersBoard) {
  AwardsLeague s;
  // Fourteen players are more than the ten a book shows, and the remainders below give many ties
  // and zeros, so the cut and the order among equals are tested too. WAR runs from 600 down
  // through zero at player 7 to -700.
  for (Id id = 1; id <= 14; ++id) {
    s.player(id, 1 + id % 4, id % 2 ? "SP" : "CF");
    s.builder.add(PlayerSeason{id,
                               2026,
                               1 + id % 4,
                               {{"pa", 20 + id},
                                {"ab", 18 + id},
                                {"h", (id * 7) % 11},
                                {"hr", id % 3},
                                {"bb", id % 5},
                                {"so", id % 6},
                                {"sf", id % 2},
                                {"p_outs", 10 * id},
                                {"p_er", id % 7},
                                {"p_so", id % 9},
                                {"p_bb", id % 4},
                                {"p_hr", id % 3},
                                {"war", 100 * (7 - id)},
                                {"war_fld", id % 3 == 0 ? 0 : 50 - 10 * id}}});
  }
  const Json book = leaders(s, kBest);
  // Goes through every board of the book and checks that its rows are the first rows of the full
  // board, with the same ranks and values.
  for (const bool pitching : {false, true})
    for (const Json& entry : book[pitching ? "pitching" : "batting"]) {
      const Json full = leaderboard(s, kBest, entry["stat"], pitching);
      const Json& list = full[pitching ? "pitching" : "batting"];
      ASSERT_EQ(list.size(), 1u) << entry["stat"];
      // The side not asked for is still present, as an empty array.
      EXPECT_EQ(full[pitching ? "batting" : "pitching"], Json::array());
      const Json& rows = list[0]["rows"];
      // A board with fewer than ten rows must show all of them, so the expected size is the
      // smaller of the two.
      EXPECT_EQ(entry["rows"].size(), std::min<std::size_t>(10, rows.size())) << entry["stat"];
      for (std::size_t i = 0; i < entry["rows"].size(); ++i)
        EXPECT_EQ(entry["rows"][i], rows[i]) << entry["stat"] << " " << i;
    }

  const Json war = leaderboard(s, kBest, "WAR", true);
  EXPECT_EQ(war["pitching"][0]["title"], "Wins above replacement");
  EXPECT_EQ(war["batting"], Json::array());
  // Nobody is cut from this board, which is longer than the book's ten rows.
  EXPECT_EQ(war["pitching"][0]["rows"].size(), 14u);
  // A key has to match on its own side: ERA is a pitching board, so asking for it among the
  // batters gives two empty sides instead of an error.
  EXPECT_EQ(leaderboard(s, kBest, "ERA", false), Json::parse(R"({"batting":[],"pitching":[]})"));
  // Keys are matched with their exact case, so Hr doesn't find HR.
  EXPECT_EQ(leaderboard(s, kBest, "Hr", false), Json::parse(R"({"batting":[],"pitching":[]})"));
}

// The window's bridge is handed the reply kept written with its book: the text of the value an
// in-process caller reads, the same text while nothing changes and a new one after a write.
TEST(Leaderboard, TheBridgeSendsTheKeptTextOfTheValueUntilAWrite) {
  AwardsLeague s;
  for (Id id = 1; id <= 3; ++id) {
    s.player(id, id, "CF");
    s.builder.add(PlayerSeason{id, 2026, id, {{"pa", 30 + id}, {"ab", 28}, {"h", 9 + id}}});
  }
  // Calls the dispatcher in its text form, while s.ok gives the value to compare with; the two
  // must agree byte for byte once that value is dumped.
  const auto wire = [&](const char* command, const Json& args) {
    return dispatch::invoke(s.context, command, args, dispatch::ReplyForm::Text);
  };
  // Kept outside the loop because the last check of the test asks for this board again.
  const Json board_args = {
      {"span", kCareer}, {"scope", kNation}, {"stat", "H"}, {"pitching", false}};
  for (const auto& [command, args] :
       {std::pair<const char*, Json>{"leaderboard", board_args},
        std::pair<const char*, Json>{"leaders", {{"span", kBest}, {"scope", kNation}}}}) {
    SCOPED_TRACE(command);
    const dispatch::Reply first = wire(command, args);
    ASSERT_TRUE(first.ok && first.text) << first.error;
    // The text form fills only the text and leaves the value null.
    EXPECT_TRUE(first.value.is_null());
    EXPECT_EQ(dispatch::encode_reply(first).text, s.ok(command, args).dump());
    EXPECT_EQ(wire(command, args).text, first.text);  // kept, not written again

    // Escaped and plain texts both read as the JSON writer writes them.
    s.db.exec("UPDATE players SET last_name = 'Renamed \"Dé\\' || char(9) WHERE id = 2");
    // The new last name holds a quote, a backslash and a tab, which JSON must escape, and an
    // accented letter, which is written as it is.
    const dispatch::Reply after = wire(command, args);
    ASSERT_TRUE(after.ok && after.text);
    EXPECT_NE(*after.text, *first.text);
    EXPECT_NE(after.text->find("Renamed"), std::string::npos);
    EXPECT_EQ(*after.text, s.ok(command, args).dump());
    // The plain name is put back so that the next command starts from it; otherwise its first text
    // would already hold the new name and the rename would change nothing.
    s.db.exec("UPDATE players SET last_name = 'Last2' WHERE id = 2");
  }
  // A stored name that isn't UTF-8 is shown replaced, in the kept text too.
  s.db.exec("UPDATE players SET last_name = CAST(X'FF' AS TEXT) WHERE id = 2");
  // The byte FF can't occur in UTF-8, and the JSON library's writer throws on such text by
  // default, so the reply succeeds only if the name was repaired before it was written.
  const dispatch::Reply replaced = wire("leaderboard", board_args);
  ASSERT_TRUE(replaced.ok && replaced.text) << replaced.error;
  EXPECT_NE(replaced.text->find("First2 \uFFFD"), std::string::npos) << *replaced.text;
}

// A board of thousands reads its names in one pass over the players: every row still names its
// own player, and players without a line in between are passed over.
TEST(Leaderboard, AFullBoardOfThousandsNamesEachRowsOwnPlayer) {
  // Hits take only twenty values and ties go by id, so the board's order is far from id order and
  // names handed out in the order read would land on the wrong rows.
  AwardsLeague s;
  constexpr Id kPlayers = 5000;
  std::size_t with_lines = 0;
  for (Id id = 1; id <= kPlayers; ++id) {
    const Id program = 1 + id % 4;
    s.player(id, program, id % 2 ? "CF" : "C");
    if (id % 7 == 0) continue;  // no line: not on the board, but inside the range read
    s.builder.add(PlayerSeason{id, 2026, program, {{"pa", 30}, {"ab", 28}, {"h", 1 + id % 20}}});
    ++with_lines;
  }
  // Rows are copied out because the reply they come from is a temporary that ends with this
  // statement.
  const Json rows = board(leaderboard(s, kCareer, "H", false), "H", false)["rows"];
  // 714 of the 5000 ids are multiples of seven, which leaves 4286 rows.
  ASSERT_EQ(rows.size(), with_lines);
  for (const Json& row : rows) {
    // Name, position and school are all derived from the id, so each row can be checked on its
    // own. ASSERT stops at the first wrong row instead of reporting thousands.
    const Id id = row["player_id"].get<Id>();
    ASSERT_NE(id % 7, 0) << id;
    ASSERT_EQ(row["name"], "First" + std::to_string(id) + " Last" + std::to_string(id));
    ASSERT_EQ(row["position"], id % 2 ? "CF" : "C");
    ASSERT_EQ(row["school"], "School " + std::to_string(1 + id % 4));
  }
}

TEST(Leaders, UnreadableArgumentsAreRefusedByName) {
  AwardsLeague s;
  // Covers a missing field inside a span and inside a scope, an unknown kind, and a span left out
  // altogether, which has its own wording. Messages are compared whole, so any change of text
  // fails here.
  const std::vector<std::pair<Json, std::string>> cases = {
      {{{"span", {{"kind", "season"}}}, {"scope", kNation}},
       "invalid args `span` for command `leaders`: missing field `year`"},
      {{{"span", {{"kind", "decade"}}}, {"scope", kNation}},
       "invalid args `span` for command `leaders`: unknown variant `decade`, expected one of "
       "`season`, `best_seasons`, `career`"},
      {{{"span", kCareer}, {"scope", {{"kind", "conference"}}}},
       "invalid args `scope` for command `leaders`: missing field `id`"},
      {{{"scope", kNation}},
       "invalid args `span` for command `leaders`: missing required key span"},
  };
  for (const auto& [args, message] : cases) EXPECT_EQ(s.error("leaders", args), message);
}

TEST(RecordsMeta, ANewSaveHasNoYearsButEveryConferenceAndProgram) {
  AwardsLeague s;
  // Conferences come in two groups, each in order of name: Atlantic and Lake, then Bayou and
  // Zephyr. Ids play no part in the order.
  EXPECT_EQ(s.ok("records_meta"), Json::parse(R"({
    "years": [], "award_years": [],
    "conferences": [{"id": 2, "name": "Atlantic", "abbrev": "ATL"},
                    {"id": 1, "name": "Lake", "abbrev": "LAKE"},
                    {"id": 4, "name": "Bayou", "abbrev": "BAY"},
                    {"id": 3, "name": "Zephyr", "abbrev": "ZEP"}],
    "programs": [{"id": 1, "school": "School 1"}, {"id": 2, "school": "School 2"},
                 {"id": 3, "school": "School 3"}, {"id": 4, "school": "School 4"}]})"));
}

TEST(RecordsMeta, YearsOfPlayedGamesAndSeasonsAndOfAwards) {
  AwardsLeague s;
  s.player(1, 1, "SS");
  // Game 2 has no score, so its year must not be listed.
  s.builder.add({Game{.id = 1,
                      .year = kAwardsYear,
                      .home_id = 1,
                      .away_id = 2,
                      .home_runs = 2,
                      .away_runs = 1},
                 Game{.id = 2, .year = kAwardsYear + 1, .home_id = 1, .away_id = 2}});
  // 2025's box lines were pruned; its player-seasons remain.
  s.builder.add({PlayerSeason{1, 2025, 1, {}}, PlayerSeason{1, 2026, 1, {}}});
  s.builder.add(
      Game{.id = 3, .year = 2026, .home_id = 1, .away_id = 2, .home_runs = 1, .away_runs = 0});
  // Two awards in 2026 must still give that year once.
  awards::add(s.db, {Award{.year = 2025, .player_id = 1}, Award{.year = 2026, .player_id = 1},
                     Award{.year = 2026, .kind = "gold_glove", .player_id = 1}});
  const Json meta = s.ok("records_meta");
  // Years run from the latest back, and 2026 is listed once although it has both a played game and
  // a player-season.
  EXPECT_EQ(meta["years"], Json::parse("[2028, 2026, 2025]"));
  EXPECT_EQ(meta["award_years"], Json::parse("[2026, 2025]"));

  // With no tiers left to group by, the name alone decides and Bayou moves ahead of Lake.
  s.db.exec("UPDATE conferences SET tier = NULL");
  std::vector<std::string> names;
  // Held in a variable because the loop below walks a reference into it; looping straight over a
  // part of the temporary reply could leave that reference dangling.
  const Json untiered = s.ok("records_meta");
  for (const Json& conference : untiered["conferences"]) names.push_back(conference["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Atlantic", "Bayou", "Lake", "Zephyr"}));
}

}  // namespace
}  // namespace app::stats
