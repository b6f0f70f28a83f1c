// development_report and player_history through the dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/profile/profile_league.hpp"

namespace app::profile {
namespace {

using test::kSaveYear;
using test::rated;
using namespace test::league;

// A failed request is recorded with EXPECT rather than ASSERT because a gtest ASSERT cannot be
// used in a function that returns a value. The caller therefore goes on with whatever value the
// reply holds, and the error text in the log is the first clue to later mismatches.
Json report_of(AppContext& context, std::int64_t program) {
  const dispatch::Reply reply = test::ask(context, "development_report", {{"programId", program}});
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Starts from an evenly rated player at 500 and overrides the two fields the report depends on.
// The default high school class, two years before the save year, is the one the report labels
// "JR".
Player graded(Id id, Id program, const std::string& position, const std::string& potential,
              std::int64_t hs_class = kSaveYear - 2) {
  Player player = rated(id, program, position, 500);
  player.potential = potential;
  player.hs_class = hs_class;
  return player;
}

TEST(DevelopmentReport, ListsThisYearsGrowthLargestFirst) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  // Neither the position nor the potential is a real one. The player still has to be listed, with
  // fallback values, instead of being dropped or failing the whole report.
  Player unreadable = graded(4, 1, "XX", "Z", kSaveYear);
  Player departed = graded(5, 1, "SS", "B");
  departed.status = "departed";
  test::LeagueBuilder(connection)
      .add({graded(1, 1, "SS", "A+"), graded(2, 1, "SP", "D-"), graded(3, 1, "C", "C"), unreadable,
            departed, graded(6, 2, "SS", "B")});
  // The rows that must not count carry the largest gains, so a missing filter would change the
  // order visibly. Players 5 and 6 gain 10 each, and last year's row for player 1 gains 40, while
  // the rows that count gain 3, 5, 3 and 1.
  test::league::add_growth(
      connection,
      {Development{.player_id = 1,
                   .year = kSaveYear,
                   .ovr_before = 50,
                   .ovr_after = 53,
                   .ratings_before = "50,50,50,50,50,50,50,50",
                   .ratings_after = "53,52,51,50,50,50,50,50"},
       Development{.player_id = 2, .year = kSaveYear, .ovr_before = 40, .ovr_after = 45},
       Development{.player_id = 3, .year = kSaveYear, .ovr_before = 60, .ovr_after = 63},
       Development{.player_id = 4, .year = kSaveYear, .ovr_before = 30, .ovr_after = 31},
       Development{.player_id = 5, .year = kSaveYear, .ovr_before = 30, .ovr_after = 40},
       Development{.player_id = 6, .year = kSaveYear, .ovr_before = 30, .ovr_after = 40},
       Development{.player_id = 1, .year = kSaveYear - 1, .ovr_before = 10, .ovr_after = 50}});
  const Json report = report_of(context, 1);
  std::vector<std::int64_t> ids;
  for (const auto& entry : report["players"]) ids.push_back(entry["player_id"].get<std::int64_t>());
  // Gains 5, 3 (players 1 and 3, by id), 1; departed and other programs' players are left out.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 3, 4}));
  // Index 1 is player 1, who wins the tie at 3 by lower id. The rating texts are split at commas
  // and paired with the hitter rating names by position, so the third numbers, 50 and 51, become
  // "eye". Comparing the dumped text also fixes the key order. No growth factors were added, hence
  // the null at the end.
  EXPECT_EQ(
      report["players"][1].dump(),
      R"({"player_id":1,"name":"Cal Cole","position":"SS","class":"JR","potential":"A+",)"
      R"("ovr_before":50,"ovr_after":53,"expected":6.0,"ratings":[)"
      R"({"name":"contact","before":50,"after":53},{"name":"power","before":50,"after":52},)"
      R"({"name":"eye","before":50,"after":51},{"name":"speed","before":50,"after":50},)"
      R"({"name":"c_glove","before":50,"after":50},{"name":"if_glove","before":50,"after":50},)"
      R"({"name":"of_glove","before":50,"after":50},{"name":"arm","before":50,"after":50}],)"
      R"("factors":null})");
  // Index 0 is player 2, whose D- potential expects half a point where the A+ above expects 6.0.
  EXPECT_EQ(report["players"][0]["expected"], 0.5);
  EXPECT_EQ(report["players"][0]["ratings"], Json::array());  // "{}" texts do not read
  // Player 4 comes last with a gain of 1. The unknown position reads as DH and the unknown
  // potential expects nothing.
  const Json& odd = report["players"][3];
  EXPECT_EQ(odd["position"], "DH");
  EXPECT_EQ(odd["expected"], 0.0);
  EXPECT_EQ(odd["class"], "FR");
  // The program block is drawn from recorded growth factors, and this test adds none.
  EXPECT_TRUE(report["program"].is_null());
}

// The label follows the save year minus the high school class: 0 gives FR, 3 and 4 both give SR,
// and 5 or a class still in the future gives "--".
TEST(DevelopmentReport, ClassCountsYearsSinceHighSchool) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {kSaveYear, "FR"},     {kSaveYear - 3, "SR"}, {kSaveYear - 4, "SR"},
      {kSaveYear - 5, "--"}, {kSaveYear + 1, "--"},
  };
  for (const auto& [hs_class, label] : cases) {
    // Each case opens its own save because each adds a player with id 1.
    AppContext context;
    db::Connection& connection = test::open_program_save(context);
    test::LeagueBuilder(connection).add(graded(1, 1, "SS", "B", hs_class));
    // The row leaves the player id at its default, which must match player 1 for the report to
    // have a first entry.
    test::league::add_growth(connection, Development{.year = kSaveYear});
    EXPECT_EQ(report_of(context, 1)["players"][0]["class"], label) << hs_class;
  }
}

// Gains of 5, 4 and 3 fix the report order as players 1, 2, 3, so the indexes below match the ids
// less one.
TEST(DevelopmentReport, TakesGrowthApartWhereFactorsWereRecorded) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "preseason", 1);
  test::LeagueBuilder(connection)
      .add({graded(1, 1, "SS", "B"), graded(2, 1, "RP", "C"), graded(3, 1, "CF", "Z"),
            graded(4, 2, "SS", "B")});
  test::league::add_growth(
      connection,
      {Development{.player_id = 1, .year = kSaveYear, .ovr_before = 50, .ovr_after = 55},
       Development{.player_id = 2, .year = kSaveYear, .ovr_before = 50, .ovr_after = 54},
       Development{.player_id = 3, .year = kSaveYear, .ovr_before = 50, .ovr_after = 53},
       Development{.player_id = 4, .year = kSaveYear, .ovr_before = 50, .ovr_after = 53}});
  // Player 4 gets a growth row but no factor row, which is what the checks on program 2 rely on.
  test::league::add_growth(
      connection,
      {GrowthFactor{.player_id = 1,
                    .year = kSaveYear,
                    .staff = 80,
                    .budget = 0,
                    .facility = 7,
                    .share = 0.06,
                    .roll = 1.2,
                    .ceiling = -0.5},
       GrowthFactor{.player_id = 2,
                    .year = kSaveYear,
                    .staff = 80,
                    .budget = 0,
                    .facility = 3,
                    .share = -1.0},
       GrowthFactor{.player_id = 3, .year = kSaveYear, .staff = 80, .budget = 0, .facility = 2}});
  const Json report = report_of(context, 1);
  const Json& factors = report["players"][0]["factors"];
  // The multipliers are computed in floating point, so they are compared within a tiny tolerance,
  // while stored values such as the facility level are compared exactly.
  EXPECT_NEAR(factors["staff"].get<double>(), 1.14, 1e-12);
  EXPECT_NEAR(factors["budget"].get<double>(), 0.94, 1e-12);
  EXPECT_NEAR(factors["facility"].get<double>(), 1.24, 1e-12);
  EXPECT_NEAR(factors["play"].get<double>(), 1.0, 1e-12);
  EXPECT_EQ(factors["facility_level"], 7);
  EXPECT_EQ(factors["points"]["grade"], 4.0);
  EXPECT_EQ(factors["points"]["ceiling"], -0.5);
  // Staff, budget and play add their distances from 1 before anything is multiplied: 1 + 0.14 -
  // 0.06 + 0 = 1.08. Grade 4.0 is then multiplied by that, by facility 1.24 and by the roll 1.2,
  // giving 6.42816, and the ceiling of -0.5 is added last, leaving 5.92816.
  EXPECT_NEAR(factors["gain"].get<double>(), 4.0 * 1.08 * 1.24 * 1.2 - 0.5, 1e-12);
  // Player 2's share of -1.0 lowers play to 0.9, where player 1's 0.06 left it at 1.0.
  EXPECT_NEAR(report["players"][1]["factors"]["play"].get<double>(), 0.9, 1e-12);
  // A potential that names no grade has no breakdown, though its factors were recorded.
  EXPECT_TRUE(report["players"][2]["factors"].is_null());
  EXPECT_EQ(report["program"]["staff_rating"], 80);
  EXPECT_EQ(report["program"]["budget"], 0);
  EXPECT_NEAR(report["program"]["staff"].get<double>(), 1.14, 1e-12);
  EXPECT_NEAR(report["program"]["money"].get<double>(), 0.94, 1e-12);
  // The last hitter's facility (player 3's) and the one pitcher's.
  EXPECT_EQ(report["program"]["indoor"]["level"], 2);
  EXPECT_NEAR(report["program"]["indoor"]["multiplier"].get<double>(), 1.0, 1e-12);
  EXPECT_EQ(report["program"]["dev_center"]["level"], 3);
  EXPECT_NEAR(report["program"]["dev_center"]["multiplier"].get<double>(), 1.08, 1e-12);

  // Another program has no factors of its own.
  const Json other = report_of(context, 2);
  EXPECT_TRUE(other["players"][0]["factors"].is_null());
  EXPECT_TRUE(other["program"].is_null());
  // An unknown program is not an error here: the reply is ok and simply empty.
  EXPECT_EQ(report_of(context, 9999).dump(), R"({"players":[],"program":null})");
}

// Hitters' factor rows supply the indoor level and pitchers' rows the dev center level, so a lone
// pitcher leaves the first null. No growth row is added either, which shows the program block does
// not depend on one. The negative budget must come back unchanged.
TEST(DevelopmentReport, OnlyPitchersWithFactorsLeaveNoIndoorFacility) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "preseason", 1);
  test::LeagueBuilder(connection).add(graded(1, 1, "SP", "B"));
  test::league::add_growth(
      connection, GrowthFactor{.player_id = 1, .year = kSaveYear, .budget = -5, .facility = 4});
  const Json program = report_of(context, 1)["program"];
  EXPECT_TRUE(program["indoor"].is_null());
  EXPECT_EQ(program["dev_center"]["level"], 4);
  EXPECT_EQ(program["budget"], -5);
}

// When the recorded "before" text cannot be read, it is rebuilt as last year's "after" plus the
// training gain. Fastball is the second rating, so 41 + 3 = 44, and iq had no training, so its 44
// carries over.
TEST(DevelopmentReport, RebuildsRatingsBeforeFromLastYearAndTraining) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add(graded(1, 1, "SP", "B"));
  test::league::add_growth(
      connection,
      {Development{.year = kSaveYear - 1, .ratings_after = "40,41,42,43,44"},
       Development{
           .year = kSaveYear, .ratings_before = "oops", .ratings_after = "45,45,45,45,45"}});
  // The training row spells the rating "Fastball" while the report writes "fastball", so the match
  // has to bridge the difference in case.
  test::league::add_growth(connection,
                           Training{.year = kSaveYear, .rating = "Fastball", .gain = 3});
  const Json ratings = report_of(context, 1)["players"][0]["ratings"];
  // A pitcher has five ratings where a hitter has eight. The size is asserted first because the
  // checks below index up to 4.
  ASSERT_EQ(ratings.size(), 5u);
  EXPECT_EQ(ratings[1].dump(), R"({"name":"fastball","before":44,"after":45})");
  EXPECT_EQ(ratings[4].dump(), R"({"name":"iq","before":44,"after":45})");
}

// Each row gives its "before" overall under its own year, and the newest row also gives its
// "after" under the following year. Two rows thus make three entries: 48, 51, and 54 for 2029. The
// rows are added newest first to show that the result is ordered by year.
TEST(PlayerHistory, OneEntryMoreThanDevelopmentRows) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  test::LeagueBuilder(connection).add({rated(1, 1, "SS", 500), rated(2, 1, "SS", 500)});
  test::league::add_growth(connection,
                           {Development{.year = 2028, .ovr_before = 51, .ovr_after = 54},
                            Development{.year = 2027, .ovr_before = 48, .ovr_after = 51}});
  const dispatch::Reply reply = test::ask(context, "player_history", {{"playerId", 1}});
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value.dump(),
            R"([{"year":2027,"ovr":48},{"year":2028,"ovr":51},{"year":2029,"ovr":54}])");
  // A player without growth rows and an id that does not exist both get an empty list, not an
  // error.
  EXPECT_EQ(test::ask(context, "player_history", {{"playerId", 2}}).value, Json::array());
  EXPECT_EQ(test::ask(context, "player_history", {{"playerId", 99}}).value, Json::array());
}

}  // namespace
}  // namespace app::profile
