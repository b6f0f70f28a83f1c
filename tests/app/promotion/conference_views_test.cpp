// conference_summary, conference_revenue_review and promotions through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/budget/books_step.hpp"
#include "app/promotion/promotions_step.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/rules_store.hpp"
#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::promotion {
namespace {

using namespace test::league;
using test::kCareerYear;

// A refused command marks the test as failed but does not end it, so the caller goes on with
// whatever value the reply holds.
Json call(AppContext& context, const std::string& command, Json args = Json::object()) {
  const dispatch::Reply reply = dispatch::invoke(context, command, args);
  EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
  return reply.value;
}

// Conferences 1 "BIG" (prestige 60, 70), 2 "AB" and 3 "ABC" (both mean 50), 4 "GONE" (nobody
// today), 5 "NONE" (nobody, ever).
db::Connection& league(AppContext& context) {
  // No season rows are added here. Tests that need a played year add their own, which lets the
  // same league serve for the state before the season closes.
  db::Connection& connection = test::open_in(context, test::make_career_save("postseason_wrap", 1));
  test::LeagueBuilder builder(connection);
  builder.add({Conference{.id = 1, .name = "Big", .abbrev = "BIG"},
               Conference{.id = 2, .name = "Ab", .abbrev = "AB"},
               Conference{.id = 3, .name = "Abc", .abbrev = "ABC"},
               Conference{.id = 4, .name = "Gone", .abbrev = "GONE"},
               Conference{.id = 5, .name = "None", .abbrev = "NONE"}});
  builder.add({Program{.id = 1, .conference_id = 1, .prestige = 60},
               Program{.id = 2, .conference_id = 1, .prestige = 70},
               Program{.id = 3, .conference_id = 2, .prestige = 40},
               Program{.id = 4, .conference_id = 2, .prestige = 60},
               Program{.id = 5, .conference_id = 3, .prestige = 50}});
  return connection;
}

// Values are compared as JSON text so that numbers, strings and nulls fit in one list. Strings
// therefore keep their quotes: BIG is "\"BIG\"" and a missing value is "null".
std::vector<std::string> column(const Json& rows, const char* key) {
  std::vector<std::string> values;
  for (const Json& row : rows) values.push_back(row[key].dump());
  return values;
}

TEST(ConferenceSummary, BeforeTheSeasonClosesOnlyTodayIsFilled) {
  test::ScopedDataDir dir;
  AppContext context;
  league(context);
  const Json rows = call(context, "conference_summary");
  EXPECT_EQ(column(rows, "conference"), (std::vector<std::string>{"\"BIG\"", "\"AB\"", "\"ABC\""}))
      << "equal means rank by abbreviation, a prefix first; conferences without members or "
         "seasons are left out";
  EXPECT_EQ(column(rows, "rank"), (std::vector<std::string>{"1", "2", "3"}));
  // Comparing the whole text pins the field names, their order and the difference between 0 and
  // null: with no season rows the counts are 0, while the earlier prestige, payout and rank are
  // null. The mean of 60 and 70 is 65, paying 1,400,000.
  EXPECT_EQ(rows[0].dump(),
            R"({"conference_id":1,"conference":"BIG","name":"Big","members_before":0,)"
            R"("members":2,"prestige_before":null,"prestige":65.0,"payout_before":null,)"
            R"("payout":1400000,"rank_before":null,"rank":1,"bids":0,"omaha":0,)"
            R"("best_finish":"none"})");
}

// The before columns group programs by the conference of their season row and use prestige_before;
// the others use today's membership and prestige. A conference can thus have one half without the
// other, as BIG and GONE do here.
TEST(ConferenceSummary, TheSeasonJustPlayedBesideTheLeagueAsItStands) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  test::LeagueBuilder builder(connection);
  // Programs 1 and 2 played in GONE and have moved to BIG since; 3's row has no conference and
  // counts in AB, where it plays today. Last year's rows count nowhere.
  builder.add(
      {Season{.program_id = 1,
              .year = kCareerYear,
              .finish = "champion",
              .prestige_before = 55,
              .conference_id = 4},
       Season{.program_id = 2,
              .year = kCareerYear,
              .finish = "super",
              .prestige_before = 66,
              .conference_id = 4},
       Season{.program_id = 3, .year = kCareerYear, .finish = "conference", .prestige_before = 47},
       Season{.program_id = 4,
              .year = kCareerYear,
              .finish = "cws",
              .prestige_before = 48,
              .conference_id = 2},
       Season{.program_id = 5,
              .year = kCareerYear,
              .finish = "regional",
              .prestige_before = 90,
              .conference_id = 3},
       Season{.program_id = 5,
              .year = kCareerYear - 1,
              .finish = "finals",
              .prestige_before = 10,
              .conference_id = 5}});
  const Json rows = call(context, "conference_summary");
  // The order follows today's rank, so GONE, which has none, comes last. NONE stays out although
  // last year's row names it.
  EXPECT_EQ(column(rows, "conference"),
            (std::vector<std::string>{"\"BIG\"", "\"AB\"", "\"ABC\"", "\"GONE\""}));
  // The starting means are 90 for ABC, 60.5 for GONE and 47.5 for AB, which gives ranks 1, 2 and
  // 3. BIG had no members in the season and gets null.
  EXPECT_EQ(column(rows, "rank_before"), (std::vector<std::string>{"null", "3", "1", "2"}));
  EXPECT_EQ(column(rows, "members_before"), (std::vector<std::string>{"0", "2", "1", "2"}));
  // Program 3's finish of "conference" is no bid, so AB counts program 4 alone. GONE has two, from
  // "champion" and "super".
  EXPECT_EQ(column(rows, "bids"), (std::vector<std::string>{"0", "1", "1", "2"}));
  // Here "cws" and "champion" count, while "super" and "regional" do not, so GONE drops from two
  // bids to one.
  EXPECT_EQ(column(rows, "omaha"), (std::vector<std::string>{"0", "1", "0", "1"}));
  EXPECT_EQ(column(rows, "best_finish"),
            (std::vector<std::string>{"\"none\"", "\"cws\"", "\"regional\"", "\"champion\""}));
  // AB's 47.5 averages 47 and 48, so program 3 is included through its present conference even
  // though its season row names none.
  EXPECT_EQ(rows[1]["prestige_before"], 47.5);
  EXPECT_EQ(rows[1]["payout_before"], 1'050'000);
  const Json gone = rows[3];
  EXPECT_EQ(gone["members"], 0);
  // With no members today there is no mean to take, so these are null and not 0, while the member
  // count itself is 0.
  EXPECT_TRUE(gone["prestige"].is_null() && gone["payout"].is_null() && gone["rank"].is_null());
  EXPECT_EQ(gone["prestige_before"], 60.5);
  EXPECT_EQ(gone["payout_before"], 1'310'000);
}

// The expected payouts fit 100,000 plus 20,000 per point of mean prestige. A mean of 47.375 is
// exact in binary and 47.3 is not, yet both must come out as whole amounts: 1,047,500 and
// 1,046,000.
TEST(ConferenceSummary, PayoutsRoundHalvesAwayFromZero) {
  const struct {
    std::vector<std::int64_t> prestige;
    std::int64_t payout;
  } cases[] = {
      {{50}, 1'100'000},
      {{47, 47, 47, 47, 47, 47, 47, 48, 48, 48}, 1'046'000},  // 47.3
      {{47, 47, 47, 47, 47, 48, 48, 48}, 1'047'500},          // 47.375
  };
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = test::open_in(context, test::make_career_save());
    test::LeagueBuilder builder(connection);
    // This is the sole conference, so the reply's first row is the one under test. The programs
    // name no conference and rely on the default placing them here.
    builder.add(Conference{.id = 1});
    for (std::size_t i = 0; i < c.prestige.size(); ++i)
      builder.add(Program{.id = static_cast<Id>(i + 1), .prestige = c.prestige[i]});
    EXPECT_EQ(call(context, "conference_summary")[0]["payout"], c.payout) << c.payout;
  }
}

TEST(ConferenceRevenueReview, WhatTheProgramsConferenceIsWorthAfterTheSeason) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  test::LeagueBuilder builder(connection);
  const auto review = [&](Id program) {
    return call(context, "conference_revenue_review", {{"programId", program}});
  };
  // The program exists and has a conference, so the null comes from the absent season row and not
  // from an unknown id.
  EXPECT_TRUE(review(1).is_null()) << "no season row of the year yet";

  // Conference AB now holds 40, 60, 45 and 55, which still averages 50, so the projected payout
  // stays at 1,100,000.
  builder.add({Program{.id = 6, .conference_id = 2, .prestige = 45},
               Program{.id = 7, .conference_id = 2, .prestige = 55}});
  for (Id p : {3, 4, 6})
    builder.add(Season{.program_id = p, .year = kCareerYear, .prestige_before = 30});
  // The previous payout has to come from last year's books. The current year's amount of 1 in the
  // next row is there to show up if the wrong year is read.
  builder.add(Budget{.program_id = 3, .year = kCareerYear - 1, .conference = 900'000});
  builder.add(Budget{.program_id = 3, .year = kCareerYear, .conference = 1});
  const Json reply = review(3);
  EXPECT_EQ(reply.dump(), R"({"conference_id":2,"conference":"AB","name":"Ab","members":4,)"
                          R"("average_prestige":50.0,"starting_average_prestige":null,)"
                          R"("projected_payout":1100000,"previous_payout":900000})")
      << "program 7 has no season row, so the starting average is unknown";
  // Program 4 has a season row but no books, so the review exists and just this field is null.
  EXPECT_TRUE(review(4)["previous_payout"].is_null());
  // An id that matches no program gives a successful reply with a null value, since call() would
  // report an error reply as a failure.
  EXPECT_TRUE(review(9999).is_null());

  // The last missing starting value completes the four: (30 + 30 + 30 + 34) / 4 = 31.
  builder.add(Season{.program_id = 7, .year = kCareerYear, .prestige_before = 34});
  EXPECT_EQ(review(3)["starting_average_prestige"], 31.0);

  // After a move the review describes the new conference; the books stay the old ones.
  connection.exec("UPDATE programs SET conference_id = 1 WHERE id = 3");
  // BIG now counts program 3 beside 1 and 2. The 900,000 is looked up by program and year, so the
  // move does not alter it.
  const Json moved = review(3);
  EXPECT_EQ(moved["conference"], "BIG");
  EXPECT_EQ(moved["members"], 3);
  EXPECT_EQ(moved["previous_payout"], 900'000);
}

// Stores a complete rule set, so every other rule goes back to its default.
void set_promotion(db::Connection& connection, std::uint8_t rule) {
  engine::Rules rules;
  rules.promotion = rule;
  test::run_step(connection, [&](db::Transaction& t) { save::store_rules(t, rules); });
}

// Three tiers T1..T3 of four programs (program t*10 + p finished p-th in tier t), rule 1.
db::Connection& ladder(AppContext& context, const std::string& phase) {
  // The user's program is 21, first in the middle tier, which has a tier to move to on either
  // side.
  db::Connection& connection = test::open_in(context, test::make_career_save(phase, 21));
  test::LeagueBuilder builder(connection);
  for (Id t = 1; t <= 3; ++t) {
    const std::string abbrev = "T" + std::to_string(t);
    builder.add(
        Conference{.id = t, .name = "Tier " + std::to_string(t), .abbrev = abbrev, .tier = t});
    for (Id p = 1; p <= 4; ++p)
      builder.add(Program{
          .id = t * 10 + p, .conference_id = t, .school = abbrev + " School " + std::to_string(p)});
  }
  // This rule is only the stored setting. Moves appear when play_season() writes them, and the
  // number given there has to match.
  set_promotion(connection, 1);
  return connection;
}

// Writes a finished season and its moves straight into the tables, without running the year turn.
// In each tier program p wins 10 - p, loses p and finishes p-th; its RPI rank is t * p, or null
// for the fourth. Keep `rule` at 1 or 2: with 3, programs 22 and 23 of the middle tier would be
// sent both up and down.
void play_season(db::Connection& connection, std::int64_t rule) {
  test::LeagueBuilder builder(connection);
  for (Id t = 1; t <= 3; ++t)
    for (Id p = 1; p <= 4; ++p)
      builder.add(Season{.program_id = t * 10 + p,
                         .year = kCareerYear,
                         .conf_w = 10 - p,
                         .conf_l = p,
                         .conf_rank = p,
                         .conference_id = t,
                         .rpi_rank = p == 4 ? std::nullopt : std::optional<std::int64_t>(t * p)});
  // The moves the year turn writes: the top `rule` of a tier up, the bottom `rule` down.
  for (Id t = 1; t <= 3; ++t)
    for (Id p = 1; p <= rule; ++p) {
      // The top tier has nowhere to rise to. For t = 2 and p = 1 the row sends program 21 from
      // conference 2 to 1.
      if (t > 1)
        connection.exec("INSERT INTO promotions VALUES (" + std::to_string(kCareerYear) + ", " +
                        std::to_string(t * 10 + p) + ", " + std::to_string(t) + ", " +
                        std::to_string(t - 1) + ")");
      // The bottom tier has nowhere to fall to. Counting back from the last place, t = 2 gives
      // program 24 for p = 1 and 23 for p = 2.
      if (t < 3)
        connection.exec("INSERT INTO promotions VALUES (" + std::to_string(kCareerYear) + ", " +
                        std::to_string(t * 10 + 5 - p) + ", " + std::to_string(t) + ", " +
                        std::to_string(t + 1) + ")");
    }
}

TEST(Promotions, TheYearsMovesTierByTier) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = ladder(context, "postseason_wrap");
  const auto view = [&](Id program) {
    return call(context, "promotions", {{"programId", program}});
  };
  // The rule is already stored, so `moving` is 1, but without season rows there is no home and
  // without moves no tiers.
  EXPECT_EQ(view(21).dump(), R"({"moving":1,"home":null,"tiers":[]})") << "before Season Review";

  play_season(connection, 1);
  const Json reply = view(21);
  EXPECT_EQ(reply["home"], 2);
  ASSERT_EQ(reply["tiers"].size(), 3u);
  // Program 14 finished fourth, so it shows 6 wins, 4 losses and the null RPI rank given to fourth
  // places. The regular-season rank is null as well because no games were added.
  EXPECT_EQ(reply["tiers"][0].dump(),
            R"({"conference_id":1,"abbrev":"T1","name":"Tier 1","tier":1,"promoted":[],)"
            R"("relegated":[{"program_id":14,"school":"T1 School 4","conf_w":6,"conf_l":4,)"
            R"("conf_rank":4,"rpi_rank":null,"regular_rpi_rank":null,"to":"T2"}]})");
  EXPECT_EQ(reply["tiers"][1]["promoted"][0]["program_id"], 21);
  EXPECT_EQ(reply["tiers"][1]["promoted"][0]["to"], "T1");
  EXPECT_EQ(reply["tiers"][1]["promoted"][0]["rpi_rank"], 2);
  EXPECT_EQ(reply["tiers"][1]["relegated"][0]["program_id"], 24);
  EXPECT_TRUE(reply["tiers"][2]["relegated"].empty());

  // From the budget phase on the program sits in its new tier; home still names where it played.
  connection.exec("UPDATE programs SET conference_id = 1 WHERE id = 21");
  // Home is read from the season row, so changing the program's present conference leaves it at 2.
  EXPECT_EQ(view(21)["home"], 2);
  EXPECT_TRUE(view(9999)["home"].is_null());
}

// During Season Review the year's moves are decided but programs still sit where they played;
// the summary and the review already show the conference each program plays in next season,
// which is the one the next books pay, and they read the same once the moves are carried out.
TEST(ConferenceRevenueReview, AProgramPromotedIsShownInTheConferenceThatPaysItNext) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = ladder(context, "postseason_wrap");
  play_season(connection, 1);  // 21 up to T1 and 14 down; 31 up to T2 and 24 down
  // Using the id as prestige makes each mean reveal its members: T1 with 11, 12, 13 and 21
  // averages 14.25, T2 with 14, 22, 23 and 31 averages 22.5, and T3 with 24, 32, 33 and 34
  // averages 30.75.
  connection.exec("UPDATE programs SET prestige = id");
  const Json review = call(context, "conference_revenue_review", {{"programId", 21}});
  EXPECT_EQ(review["conference"], "T1");
  EXPECT_EQ(review["members"], 4);
  EXPECT_EQ(review["average_prestige"], 14.25) << "11, 12, 13 and 21";
  EXPECT_EQ(review["projected_payout"], 385'000);
  const Json summary = call(context, "conference_summary");
  // Higher ids mean higher prestige, so the lowest tier ranks first and T1 ends up at index 2,
  // where its payout is read below.
  EXPECT_EQ(column(summary, "conference"), (std::vector<std::string>{"\"T3\"", "\"T2\"", "\"T1\""}))
      << "ranked by next season's members";
  EXPECT_EQ(column(summary, "prestige"), (std::vector<std::string>{"30.75", "22.5", "14.25"}));
  EXPECT_EQ(summary[2]["payout"], review["projected_payout"]);
  EXPECT_EQ(column(summary, "members_before"), (std::vector<std::string>{"4", "4", "4"}))
      << "the season's half stays where the programs played";

  // The order matters: the moves have to be carried out before the books are opened, or program 21
  // would be paid for T2. At T1's mean of 14.25 the amount is 100,000 + 20,000 * 14.25 = 385,000.
  test::run_step(connection, [&](db::Transaction& transaction) {
    apply_promotions(transaction, kCareerYear);
    budget::open_new_books(transaction, save::load_game_row(connection));
  });
  EXPECT_EQ(
      connection.query_int("SELECT conference FROM budgets WHERE program_id = 21 AND year = " +
                           std::to_string(kCareerYear)),
      385'000)
      << "the books pay what the review showed";
  // Equal replies show that the moves are not applied a second time to programs that have already
  // moved. The books just opened are for the current year, so they must not turn up as the
  // previous payout either.
  EXPECT_EQ(call(context, "conference_revenue_review", {{"programId", 21}}), review);
  EXPECT_EQ(call(context, "conference_summary"), summary);
}

// The places were set on the regular season's records and RPI, so a mover shows that RPI rank
// beside the year's: 21 beat 22 in the regular season and lost three postseason games to it.
TEST(Promotions, AMoverShowsTheRegularSeasonsRpiThePlacesWereSetOn) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = ladder(context, "postseason_wrap");
  play_season(connection, 1);
  test::LeagueBuilder builder(connection);
  builder.add(Game{.year = kCareerYear,
                   .home_id = 21,
                   .away_id = 22,
                   .home_runs = 5,
                   .away_runs = 1,
                   .conference = true});
  // Days 60 to 62 make three regional losses. Counting them, 21 would stand at one win and three
  // losses against 22, so the regular-season rank below would no longer favour it.
  for (std::int64_t day = 60; day < 63; ++day)
    builder.add(Game{.year = kCareerYear,
                     .day = day,
                     .stage = "regional",
                     .home_id = 22,
                     .away_id = 21,
                     .home_runs = 5,
                     .away_runs = 1});
  const Json middle = call(context, "promotions", {{"programId", 21}})["tiers"][1];
  const Json& up = middle["promoted"][0];
  ASSERT_EQ(up["program_id"], 21);
  // This is the stored season value, t * p = 2 * 1; the games added above do not change it.
  EXPECT_EQ(up["rpi_rank"], 2) << "the year's, postseason included";
  // This rank is worked out from the games, with the regional ones left out. What remains is 21's
  // single win over 22, which puts it first.
  EXPECT_EQ(up["regular_rpi_rank"], 1);
  EXPECT_TRUE(middle["relegated"][0]["regular_rpi_rank"].is_null()) << "24 played no game";
}

TEST(Promotions, TwoAMoveAndMovesOfEqualPlaceByProgram) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = ladder(context, "postseason_wrap");
  // The stored rule and the number given to play_season() are set separately, so both have to be
  // 2.
  set_promotion(connection, 2);
  play_season(connection, 2);
  // The middle tier: places 1, 2 up and 3, 4 down.
  const Json middle = call(context, "promotions", {{"programId", 11}})["tiers"][1];
  EXPECT_EQ(column(middle["promoted"], "program_id"), (std::vector<std::string>{"21", "22"}));
  // The move for 24 is written before the one for 23, so this order comes from the finishing
  // places and not from the order of insertion.
  EXPECT_EQ(column(middle["relegated"], "program_id"), (std::vector<std::string>{"23", "24"}));

  // Programs 21 and 22 now share first place, and the program id decides between them.
  connection.exec("UPDATE seasons SET conf_rank = 1 WHERE program_id = 22");
  const Json tied = call(context, "promotions", {{"programId", 11}})["tiers"][1];
  EXPECT_EQ(column(tied["promoted"], "program_id"), (std::vector<std::string>{"21", "22"}));

  // A move without its season row is not listed; a tier without moves is left out.
  connection.exec("DELETE FROM seasons WHERE program_id IN (14, 21, 22)");
  // T1 keeps its entry because rule 2 also sent 13 down. T2 keeps its two relegated programs but
  // has nobody left to promote.
  const Json tiers = call(context, "promotions", {{"programId", 11}})["tiers"];
  EXPECT_EQ(column(tiers, "abbrev"), (std::vector<std::string>{"\"T1\"", "\"T2\"", "\"T3\""}));
  EXPECT_EQ(column(tiers[1]["promoted"], "program_id"), (std::vector<std::string>{}));
  // The moves of 21 and 22 are still stored, but without season rows they cannot be listed, so T2
  // counts as empty and disappears along with T1.
  connection.exec("DELETE FROM promotions WHERE from_conference_id = 1 OR program_id IN (23, 24)");
  EXPECT_EQ(column(call(context, "promotions", {{"programId", 11}})["tiers"], "abbrev"),
            (std::vector<std::string>{"\"T3\""}));
}

// This league stores no promotion rule, and the default reports 0 moving. Home is 4 from the
// season row although program 1 sits in conference 1 today.
TEST(Promotions, OutsideTheTierFormatNothingMovesButHomeIsKnown) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  test::LeagueBuilder(connection)
      .add(Season{.program_id = 1, .year = kCareerYear, .conference_id = 4});
  EXPECT_EQ(call(context, "promotions", {{"programId", 1}}).dump(),
            R"({"moving":0,"home":4,"tiers":[]})");
}

}  // namespace
}  // namespace app::promotion
