// awards, program_honors and award_ceremony through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stats/close_league_year.hpp"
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
// The JSON literals below spell this year as 2027 and must change along with it.
constexpr std::int64_t kYear = kAwardsYear - 1;  // a closed year

// Returns the names in iteration order, so a test can compare the order of fields as well as their
// values.
std::vector<std::string> keys(const Json& object) {
  std::vector<std::string> names;
  for (const auto& item : object.items()) names.push_back(item.key());
  return names;
}

// "kind conference team slot player" of each row.
std::vector<std::string> order(const Json& rows) {
  // A null conference or slot prints as a dash; a conference shows as its abbreviation, such as
  // LAKE.
  std::vector<std::string> text;
  for (const Json& row : rows)
    text.push_back(row["kind"].get<std::string>() + " " +
                   (row["conference"].is_null() ? "-" : row["conference"].get<std::string>()) +
                   " " + std::to_string(row["team"].get<int>()) + " " +
                   (row["slot"].is_null() ? "-" : row["slot"].get<std::string>()) + " " +
                   std::to_string(row["player_id"].get<int>()));
  return text;
}

TEST(AwardViews, AWinnersRowCarriesHisSeasonInTheRepliesShape) {
  AwardsLeague s;
  // A high school class three years back makes him a junior, JR.
  s.player(42, 2, "SS", kYear - 3);
  // The expected rates follow from these counts. Average is 70/200 = .350; on-base is (70 + 30 +
  // 4) / (200 + 30 + 4 + 6) = 104/240 = .433; 45 singles, 12 doubles, 2 triples and 11 homers make
  // 119 bases, and 119/200 = .595. War is stored in thousandths, so 4321 shows as 4.3.
  s.builder.add(PlayerSeason{42,
                             kYear,
                             2,
                             {{"g", 55},
                              {"pa", 240},
                              {"ab", 200},
                              {"h", 70},
                              {"doubles", 12},
                              {"triples", 2},
                              {"hr", 11},
                              {"rbi", 48},
                              {"bb", 30},
                              {"hbp", 4},
                              {"sf", 6},
                              {"sb", 9},
                              {"war", 4321}}});
  awards::add(s.db,
              Award{.year = kYear, .kind = "player_of_year", .player_id = 42, .program_id = 2});
  const Json rows = s.ok("awards", {{"year", kYear}});
  ASSERT_EQ(rows.size(), 1u);
  const Json expected = Json::parse(R"({
    "year": 2027, "kind": "player_of_year", "conference_id": null, "conference": null,
    "team": 1, "slot": null, "player_id": 42, "name": "First42 Last42", "position": "SS",
    "class": "JR", "program_id": 2, "school": "School 2", "nickname": "Team 2",
    "colors": {"primary": "#101012", "secondary": "#202022"},
    "line": ".350, 11 HR, 48 RBI", "face_key": "42|First42 Last42|Town42, ST",
    "extra_stats": [[".433", "OBP"], [".595", "SLG"], ["4.3", "WAR"], ["55", "G"], ["70", "H"],
                    ["9", "SB"]]})");
  EXPECT_EQ(rows[0], expected) << rows[0].dump();
  EXPECT_EQ(keys(rows[0]), keys(expected));
}

TEST(AwardViews, ClassComesFromYearsSinceHighSchool) {
  AwardsLeague s;
  // One to four years map to a class; 0, 5 and a high school class still in the future, -1, have
  // none and show dashes.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "--"}, {1, "FR"}, {2, "SO"}, {3, "JR"}, {4, "SR"}, {5, "--"}, {-1, "--"}};
  Id id = 1;
  for (const auto& [years, text] : cases) {
    s.player(id, 1, "CF", kYear - years);
    awards::add(s.db,
                Award{.year = kYear, .kind = "all_american", .player_id = id, .program_id = 1});
    ++id;
  }
  const Json rows = s.ok("awards", {{"year", kYear}});
  ASSERT_EQ(rows.size(), cases.size());
  // Awards alike in year and scope keep the order they were written in, so row i answers to case
  // i.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(rows[i]["class"], cases[i].second) << cases[i].first;
}

TEST(AwardViews, RowsComeByYearNationalFirstThenTierUntieredFirstThenNameThenAsWritten) {
  AwardsLeague s;
  // Each player sits in the program with his own number, and each program in the conference with
  // that number.
  for (Id id = 1; id <= 4; ++id) s.player(id, id, "1B");
  // Written out of order on purpose.
  awards::add(
      s.db,
      {
          Award{.year = kYear,
                .kind = "all_conference",
                .conference_id = 1,
                .player_id = 1,
                .program_id = 1},
          Award{.year = kYear,
                .kind = "all_conference",
                .conference_id = 2,
                .player_id = 2,
                .program_id = 2},
          Award{.year = kYear,
                .kind = "all_conference",
                .conference_id = 3,
                .player_id = 3,
                .program_id = 3},
          Award{.year = kYear - 1,
                .kind = "gold_glove",
                .player_id = 1,
                .program_id = 1,
                .slot = "1B"},
          Award{.year = kYear,
                .kind = "all_conference",
                .conference_id = 4,
                .team = 2,
                .player_id = 4,
                .program_id = 4},
          Award{.year = kYear,
                .kind = "silver_slugger",
                .player_id = 3,
                .program_id = 3,
                .slot = "1B"},
          Award{.year = kYear, .kind = "all_american", .team = 2, .player_id = 1, .program_id = 1},
          Award{.year = kYear,
                .kind = "all_conference",
                .conference_id = 4,
                .player_id = 2,
                .program_id = 4},
      });
  // The national pair leads, and silver_slugger precedes all_american since it was written first.
  // Bayou and Zephyr have no tier and come by name, then Atlantic with tier 1 and Lake with tier
  // 2. Within Bayou, team 2 stays ahead of team 1, because the team number is not part of the
  // order.
  EXPECT_EQ(order(s.ok("awards", {{"year", kYear}})),
            (std::vector<std::string>{"silver_slugger - 1 1B 3", "all_american - 2 - 1",
                                      "all_conference BAY 2 - 4", "all_conference BAY 1 - 2",
                                      "all_conference ZEP 1 - 3", "all_conference ATL 1 - 2",
                                      "all_conference LAKE 1 - 1"}));
  // Honors cover the years of one program, oldest first, so the gold glove of the year before
  // leads the list.
  EXPECT_EQ(order(s.ok("program_honors", {{"programId", 1}})),
            (std::vector<std::string>{"gold_glove - 1 1B 1", "all_american - 2 - 1",
                                      "all_conference LAKE 1 - 1"}));
  // An unknown program, like a year without awards, answers an empty list and not an error.
  EXPECT_EQ(s.ok("program_honors", {{"programId", 99}}), Json::array());
  EXPECT_EQ(s.ok("awards", {{"year", 1999}}), Json::array());
}

TEST(AwardViews, StatLinesOfPitchersAndOfPlayersWithoutASeasonRow) {
  AwardsLeague s;
  s.player(1, 1, "RP").player(2, 1, "RP").player(3, 1, "SP").player(4, 1, "LF");
  // Counts left out read as zero, as with the second reliever's earned runs. The starter has games
  // but no outs, and player 4 gets no season row at all.
  s.builder.add({
      PlayerSeason{1,
                   kYear,
                   1,
                   {{"p_sv", 12},
                    {"p_w", 3},
                    {"p_l", 1},
                    {"p_outs", 540},
                    {"p_er", 19},
                    {"p_so", 70},
                    {"war", -400}}},
      PlayerSeason{
          2,
          kYear,
          1,
          {{"p_sv", 3}, {"p_w", 3}, {"p_l", 2}, {"p_outs", 136}, {"p_so", 41}, {"war", 0}}},
      PlayerSeason{3, kYear, 1, {{"p_g", 2}, {"war", 0}}},
  });
  for (Id id = 1; id <= 4; ++id)
    awards::add(s.db,
                Award{.year = kYear, .kind = "all_american", .player_id = id, .program_id = 1});
  const Json rows = s.ok("awards", {{"year", kYear}});
  ASSERT_EQ(rows.size(), 4u);
  // Twelve saves put SV at the front of the line; the earned run average is 19 * 27 / 540 = 0.95,
  // and 540 outs are 180.0 innings.
  EXPECT_EQ(rows[0]["line"], "12 SV, 0.95 ERA, 70 SO");
  EXPECT_EQ(rows[0]["extra_stats"][0], Json::array({"180.0", "IP"}));
  // Three saves beside three wins do not do that, so this reliever shows his 3-2 record. 136 outs
  // are 45 innings and one out, written 45.1.
  EXPECT_EQ(rows[1]["line"], "3-2, 0.00 ERA, 41 SO");
  EXPECT_EQ(rows[1]["extra_stats"][0], Json::array({"45.1", "IP"}));
  // With no outs there is nothing to divide by, so the rates show dashes while the counts show
  // zero.
  EXPECT_EQ(rows[2]["line"], "0-0, -- ERA, 0 SO");
  EXPECT_EQ(rows[2]["extra_stats"],
            Json::parse(R"([["0.0","IP"],["---","WHIP"],["---","K/9"],["2","G"],["0","GS"],
                            ["0","BB"]])"));
  // No season row for his program and year: a zero line.
  EXPECT_EQ(rows[3]["line"], "---, 0 HR, 0 RBI");
  EXPECT_EQ(rows[3]["extra_stats"][0], Json::array({"---", "OBP"}));
}

TEST(AwardViews, AGoldGloveShowsOnlyTheFieldingAtItsSlot) {
  AwardsLeague s;
  // Player 2 gets a season row below but no fielding row, to check the line of a winner without
  // fielding.
  s.player(1, 1, "SS").player(2, 1, "C");
  s.builder.add({
      PlayerSeason{1, kYear, 1, {{"pa", 100}, {"ab", 90}, {"h", 30}, {"war", 2300}}},
      PlayerSeason{2, kYear, 1, {{"pa", 10}, {"war", 100}}},
  });
  // Innings come from outs: 900 outs make 300.0. The other two rows would spoil the totals if the
  // slot or the year were not matched.
  s.builder.add({
      PlayerFielding{.player_id = 1,
                     .year = kYear,
                     .position = "SS",
                     .g = 40,
                     .outs = 900,
                     .po = 60,
                     .a = 110,
                     .e = 4,
                     .oaa = 4300,
                     .fld = 3100},
      PlayerFielding{.player_id = 1,
                     .year = kYear,
                     .position = "2B",
                     .g = 5,
                     .outs = 90,
                     .po = 9,
                     .a = 12,
                     .e = 3,
                     .oaa = -900,
                     .fld = -800},
      PlayerFielding{.player_id = 1,
                     .year = kYear - 1,
                     .position = "SS",
                     .g = 30,
                     .outs = 600,
                     .po = 30,
                     .a = 40,
                     .e = 9},
  });
  awards::add(
      s.db,
      {Award{.year = kYear, .kind = "gold_glove", .player_id = 1, .program_id = 1, .slot = "SS"},
       Award{.year = kYear, .kind = "gold_glove", .player_id = 2, .program_id = 1, .slot = "C"}});
  const Json rows = s.ok("awards", {{"year", kYear}});
  ASSERT_EQ(rows.size(), 2u);
  // Only his SS line of that year and program counts: not his 2B line (-0.8 Fld, -0.9 OAA),
  // nor the year before; 170 of 174 chances.
  EXPECT_EQ(rows[0]["line"], "+3.1 Fld, +4.3 OAA, .977 FPCT");
  EXPECT_EQ(rows[0]["extra_stats"],
            Json::parse(R"([["300.0","Inn"],["40","G"],["2.3","WAR"],["60","PO"],["110","A"],
                            ["4","E"]])"));
  // No fielding means no chances: the counts are zero, the zero runs still carry a plus sign, and
  // the percentage has nothing to divide by.
  EXPECT_EQ(rows[1]["line"], "+0.0 Fld, +0.0 OAA, --- FPCT");
  EXPECT_EQ(rows[1]["extra_stats"],
            Json::parse(R"([["0.0","Inn"],["0","G"],["0.1","WAR"],["0","PO"],["0","A"],
                            ["0","E"]])"));
}

TEST(AwardViews, AMissingStoredWarIsComputedAgainstItsYearsContext) {
  AwardsLeague s;
  s.player(1, 1, "CF").player(2, 2, "1B").player(3, 3, "DH");
  // Neither row sets war. Player 2 wins no award; his season is part of the year that player 1 is
  // measured in.
  s.builder.add({
      PlayerSeason{1,
                   kYear,
                   1,
                   {{"g", 50},
                    {"pa", 220},
                    {"ab", 190},
                    {"h", 70},
                    {"hr", 12},
                    {"bb", 25},
                    {"so", 30},
                    {"doubles", 14}}},
      PlayerSeason{
          2,
          kYear,
          2,
          {{"g", 50}, {"pa", 210}, {"ab", 195}, {"h", 45}, {"hr", 2}, {"bb", 10}, {"so", 60}}},
  });
  s.builder.add(PlayerFielding{.player_id = 1,
                               .year = kYear,
                               .position = "CF",
                               .g = 50,
                               .outs = 1200,
                               .po = 120,
                               .a = 4,
                               .e = 2,
                               .oaa = 5000,
                               .fld = 6000});
  awards::add(s.db,
              {Award{.year = kYear, .kind = "all_american", .player_id = 1, .program_id = 1},
               Award{.year = kYear - 2, .kind = "all_american", .player_id = 3, .program_id = 3}});
  {
    // The inner block ends the transaction before the first dispatched read.
    db::Transaction transaction(s.db);
    close_league_year(transaction, kYear);
    transaction.commit();
  }
  const Json stored = s.ok("awards", {{"year", kYear}});
  // Clearing both columns makes the view work the value out itself, since there is no stored one
  // left to show.
  s.db.exec("UPDATE player_seasons SET war = NULL, war_fld = NULL");
  const Json computed = s.ok("awards", {{"year", kYear}});
  ASSERT_EQ(computed.size(), 1u);
  // A nonzero stored value is required first, or two zeros would pass the comparison below. Index
  // 2 is the WAR pair.
  EXPECT_NE(stored[0]["extra_stats"][2][0], "0.0");
  EXPECT_EQ(computed[0]["extra_stats"][2], stored[0]["extra_stats"][2]);
  // A year without any season rows has no league context: 0.
  EXPECT_EQ(s.ok("awards", {{"year", kYear - 2}})[0]["extra_stats"][2],
            Json::array({"0.0", "WAR"}));
}

TEST(AwardViews, DamagedRowsAnswerErrors) {
  // Each case pairs an SQL statement that spoils a row with the start of the expected message.
  // 4294967296 is one above the highest count accepted, 4294967295.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"UPDATE awards SET kind = 'mvp'", "save file is damaged: award kind mvp"},
      {"UPDATE players SET position = 'XX'", "save file is damaged: unknown position: XX"},
      // A present season row must read; only a missing one stands for zeros.
      {"UPDATE player_seasons SET hr = -1", "save file is damaged: column "},
      {"UPDATE player_seasons SET h = 4294967296", "save file is damaged: column "},
  };
  for (const auto& [damage, message] : cases) {
    // A new league per case keeps one kind of damage from reaching the next.
    AwardsLeague s;
    s.player(1, 1, "SS");
    s.builder.add(PlayerSeason{1, kYear, 1, {{"pa", 4}, {"war", 0}}});
    awards::add(s.db,
                Award{.year = kYear, .kind = "all_american", .player_id = 1, .program_id = 1});
    s.db.exec(damage);
    EXPECT_TRUE(s.error("awards", {{"year", kYear}}).starts_with(message)) << damage;
    EXPECT_TRUE(s.error("program_honors", {{"programId", 1}}).starts_with(message)) << damage;
  }
}

// Program 1 (conference 1, LAKE) is the player's; program 2 is in conference 2.
void ceremony_year(AwardsLeague& s) {
  // Players 1 and 2 go to program 1, 3 and 4 to program 2; player 2 is the one pitcher.
  for (Id id = 1; id <= 4; ++id) s.player(id, id <= 2 ? 1 : 2, id == 2 ? "SP" : "2B");
  // One national award and one for each of two conferences, so a reply for conference 1 must drop
  // the row of conference 2.
  awards::add(s.db,
              {
                  Award{.year = kYear, .kind = "player_of_year", .player_id = 1, .program_id = 1},
                  Award{.year = kYear,
                        .kind = "player_of_year",
                        .conference_id = 2,
                        .player_id = 3,
                        .program_id = 2},
                  Award{.year = kYear,
                        .kind = "pitcher_of_year",
                        .conference_id = 1,
                        .player_id = 2,
                        .program_id = 1},
              });
  // Player 4 is a finalist in conference 2 alone, so he turns up in a Lake reply only if the scope
  // is wrong.
  awards::add(
      s.db,
      {
          AwardFinalist{
              .year = kYear, .kind = "player_of_year", .rank = 1, .player_id = 1, .program_id = 1},
          AwardFinalist{
              .year = kYear, .kind = "player_of_year", .rank = 2, .player_id = 3, .program_id = 2},
          AwardFinalist{.year = kYear,
                        .kind = "player_of_year",
                        .conference_id = 2,
                        .rank = 1,
                        .player_id = 4,
                        .program_id = 2},
          AwardFinalist{.year = kYear,
                        .kind = "pitcher_of_year",
                        .conference_id = 1,
                        .rank = 1,
                        .player_id = 2,
                        .program_id = 1},
      });
  s.builder.add({Coach{.id = 1, .program_id = 1, .first_name = "Ann", .last_name = "Ash"},
                 Coach{.id = 2, .program_id = 2, .first_name = "Bo", .last_name = "Birch"},
                 Coach{.id = 3, .program_id = 3, .first_name = "Cy", .last_name = "Cole"}});
  // Records come out as 39-11, 38-12 and 37-13. RPI ranks are 5 and 10, and program 3 has none, to
  // check that a null gets through.
  for (Id program = 1; program <= 3; ++program)
    s.builder.add(
        Season{.program_id = program,
               .year = kYear,
               .w = 40 - program,
               .l = 10 + program,
               .finish = program == 1 ? "champion" : "regional",
               .rpi_rank = program == 3 ? std::nullopt : std::optional<std::int64_t>(program * 5)});
  s.builder.add(PreseasonRank{.year = kYear, .program_id = 2, .rank = 7});
  // Rank 2 is written ahead of rank 1 in both shared scopes, so the reply has to sort by rank. The
  // conference 3 row must stay out of a Lake ceremony.
  s.builder.add({
      CoachAward{.year = kYear, .conference_id = 1, .rank = 2, .coach_id = 1, .program_id = 1},
      CoachAward{.year = kYear, .conference_id = 1, .rank = 1, .coach_id = 2, .program_id = 2},
      CoachAward{.year = kYear, .rank = 2, .coach_id = 1, .program_id = 1},
      CoachAward{.year = kYear, .rank = 1, .coach_id = 3, .program_id = 3},
      CoachAward{.year = kYear, .conference_id = 3, .rank = 1, .coach_id = 3, .program_id = 3},
  });
}

TEST(AwardCeremony, TheSeasonOfThePlayersConference) {
  AwardsLeague s;
  ceremony_year(s);
  // The call names no conference; the reply takes it from the player's program, here program 1 in
  // Lake.
  const Json reply = s.ok("award_ceremony", {{"year", kYear}});
  EXPECT_EQ(keys(reply), (std::vector<std::string>{"coach_finalists", "conference_id", "conference",
                                                   "finalists", "awards"}));
  EXPECT_EQ(reply["conference_id"], 1);
  EXPECT_EQ(reply["conference"], "Lake");
  EXPECT_EQ(order(reply["awards"]),
            (std::vector<std::string>{"player_of_year - 1 - 1", "pitcher_of_year LAKE 1 - 2"}));
  // The text leaves the rank out, so the two national finalists differ by player id alone: rank 1
  // is player 1, rank 2 is player 3.
  EXPECT_EQ(order(reply["finalists"]),
            (std::vector<std::string>{"player_of_year - 1 - 1", "player_of_year - 1 - 3",
                                      "pitcher_of_year LAKE 1 - 2"}));
  const Json& coaches = reply["coach_finalists"];
  std::vector<std::string> seen;
  for (const Json& coach : coaches)
    seen.push_back((coach["conference_id"].is_null() ? "-" : coach["conference_id"].dump()) + " " +
                   coach["rank"].dump() + " " + coach["name"].get<std::string>());
  // National coaches come first, then the conference's, each by rank; Cy Cole's conference 3 entry
  // is left out.
  EXPECT_EQ(seen, (std::vector<std::string>{"- 1 Cy Cole", "- 2 Ann Ash", "1 1 Bo Birch",
                                            "1 2 Ann Ash"}));
  const Json expected = Json::parse(R"({
    "year": 2027, "conference_id": 1, "rank": 1, "coach_id": 2, "name": "Bo Birch",
    "program_id": 2, "school": "School 2", "nickname": "Team 2",
    "colors": {"primary": "#101012", "secondary": "#202022"}, "w": 38, "l": 12,
    "rpi_rank": 10, "finish": "regional", "poll_rank": 7})");
  // Index 2 is the first coach after the two national ones. His 38-12 record, RPI rank 10 and poll
  // rank 7 come from program 2's rows for the year.
  EXPECT_EQ(coaches[2], expected) << coaches[2].dump();
  EXPECT_EQ(keys(coaches[2]), keys(expected));
  // Program 3 has neither an RPI rank nor a preseason rank, and both fields are sent as null
  // instead of being dropped.
  EXPECT_TRUE(coaches[0]["rpi_rank"].is_null());
  EXPECT_TRUE(coaches[0]["poll_rank"].is_null());
}

TEST(AwardCeremony, APastYearUsesTheConferenceTheProgramIsInNow) {
  AwardsLeague s;
  ceremony_year(s);
  // The awards keep their stored conferences while the ceremony now looks at conference 2, so
  // player 2's Lake award drops out and player 3's Atlantic award comes in.
  s.db.exec("UPDATE programs SET conference_id = 2 WHERE id = 1");
  const Json reply = s.ok("award_ceremony", {{"year", kYear}});
  EXPECT_EQ(reply["conference"], "Atlantic");
  EXPECT_EQ(order(reply["awards"]),
            (std::vector<std::string>{"player_of_year - 1 - 1", "player_of_year ATL 1 - 3"}));
  EXPECT_EQ(order(reply["finalists"]),
            (std::vector<std::string>{"player_of_year - 1 - 1", "player_of_year - 1 - 3",
                                      "player_of_year ATL 1 - 4"}));
  EXPECT_EQ(reply["coach_finalists"].size(), 2u);  // the national ones only
}

// Coach 1 led program 1 (Lake) this season and took program 2's job (Atlantic) in Season Review:
// the ceremony stays with Lake until the year turns.
TEST(AwardCeremony, AfterAMoveTheConferenceOfTheSeasonHeLed) {
  // The pairs are the game's current year and the conference expected; the ceremony asked for is
  // kYear in both.
  for (const auto& [year, conference] :
       {std::pair<std::int64_t, std::string>{kYear, "Lake"}, {kYear + 1, "Atlantic"}}) {
    AwardsLeague s(2, year);
    ceremony_year(s);
    // Program 2's job is emptied first, so the two coaches never hold it together.
    s.db.exec("UPDATE coaches SET program_id = NULL WHERE id = 2");
    s.db.exec("UPDATE coaches SET program_id = 2 WHERE id = 1");
    // The evaluation ties coach 1 to program 1 for kYear. While the game year is kYear the reply
    // follows that; at kYear + 1 it follows program 2, the user program set above.
    s.builder.add(Evaluation{.coach_id = 1, .year = kYear, .program_id = 1});
    const Json reply = s.ok("award_ceremony", {{"year", kYear}});
    EXPECT_EQ(reply["conference"], conference) << year;
  }
}

TEST(AwardCeremony, AYearWithoutAwardsAndASaveWithoutAProgram) {
  AwardsLeague s;
  ceremony_year(s);
  // The conference does not depend on there being awards: it is still named, beside three empty
  // lists.
  const Json empty = s.ok("award_ceremony", {{"year", kYear + 5}});
  EXPECT_EQ(empty, Json::parse(R"({"coach_finalists": [], "conference_id": 1,
                                   "conference": "Lake", "finalists": [], "awards": []})"));

  // Without a program there is no conference to pick, so the answer is an error rather than a
  // national ceremony.
  AwardsLeague none(std::nullopt);
  EXPECT_EQ(none.error("award_ceremony", {{"year", kYear}}), "choose a program first");
}

TEST(AwardViews, EveryViewNeedsAnOpenSave) {
  // Declared before the context, so it is destroyed after it.
  test::ScopedDataDir dir;
  AppContext context;
  // The commands get filled-in arguments where they take some, so that the refusal comes from the
  // missing save and not from a bad argument.
  const std::vector<std::pair<std::string, Json>> calls = {
      {"awards", {{"year", 2027}}},
      {"program_honors", {{"programId", 1}}},
      {"award_ceremony", {{"year", 2027}}},
      {"leaders", {{"span", {{"kind", "career"}}}, {"scope", {{"kind", "national"}}}}},
      {"leaderboard",
       {{"span", {{"kind", "career"}}},
        {"scope", {{"kind", "national"}}},
        {"stat", "HR"},
        {"pitching", false}}},
      {"records_meta", Json::object()},
  };
  for (const auto& [command, args] : calls) {
    const dispatch::Reply reply = dispatch::invoke(context, command, args);
    EXPECT_FALSE(reply.ok) << command;
    EXPECT_EQ(reply.error, "no save is open") << command;
  }
}

}  // namespace
}  // namespace app::stats
