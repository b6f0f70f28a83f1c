// rivals and rivalry_series through the dispatcher.
#include <string>

#include "tests/app/history/history_views.hpp"

namespace app::history {
namespace {

using namespace test::league;

// Alder State (10) against Birch College (11): a one-run win in 2027 and a super regional win
// that ended Birch's 2027, then in 2028 two regular losses (one by a run) and a conference
// tournament loss after which Alder still played a regional. Alder also met Dogwood (no rival).
void add_series(db::Connection& connection) {
  test::LeagueBuilder builder(connection);
  // The 20 against 21 row involves neither team under test. Its heat of 8.0 is the highest in the
  // save and so the base for heat_share, giving 4.0 / 8.0 = 0.5 and 2.0 / 8.0 = 0.25; removing it
  // changes the shares expected below.
  builder.add({Rivalry{.program_a = 10, .program_b = 11, .since = 2027, .heat = 4.0},
               Rivalry{.program_a = 10, .program_b = 20, .since = 2028, .heat = 2.0},
               Rivalry{.program_a = 20, .program_b = 21, .since = 2027, .heat = 8.0}});
  for (Id program : {10, 11})
    builder.add(
        {Season{.program_id = program, .year = 2027}, Season{.program_id = program, .year = 2028}});
  // Ids don't follow the calendar: game 6 is played in 2027, before games 2 to 5, so sorting by id
  // would give a wrong streak and last meeting. Game 5 has no part in the head-to-head; it puts an
  // Alder game after the conference loss of day 60. Game 7 has no runs, so it is not counted and
  // can't become the last meeting.
  builder.add({Game{.id = 1,
                    .year = 2027,
                    .day = 1,
                    .home_id = 10,
                    .away_id = 11,
                    .home_runs = 3,
                    .away_runs = 2},
               Game{.id = 6,
                    .year = 2027,
                    .day = 70,
                    .stage = "super",
                    .home_id = 11,
                    .away_id = 10,
                    .home_runs = 2,
                    .away_runs = 7},
               Game{.id = 2,
                    .year = 2028,
                    .day = 1,
                    .home_id = 11,
                    .away_id = 10,
                    .home_runs = 4,
                    .away_runs = 1},
               Game{.id = 3,
                    .year = 2028,
                    .day = 2,
                    .home_id = 10,
                    .away_id = 11,
                    .home_runs = 2,
                    .away_runs = 3},
               Game{.id = 4,
                    .year = 2028,
                    .day = 60,
                    .stage = "conference",
                    .home_id = 11,
                    .away_id = 10,
                    .home_runs = 5,
                    .away_runs = 0},
               Game{.id = 5,
                    .year = 2028,
                    .day = 61,
                    .stage = "regional",
                    .home_id = 10,
                    .away_id = 21,
                    .home_runs = 1,
                    .away_runs = 0},
               Game{.id = 7, .year = 2028, .day = 90, .home_id = 10, .away_id = 11}});
}

TEST(Rivals, HeadToHeadSummaryHottestFirst) {
  test::ScopedDataDir dir;
  AppContext context;
  add_series(test::open_history_save(context));

  const Json rivals = test::call(context, "rivals", {{"programId", 10}});
  ASSERT_EQ(rivals.size(), 2u);
  // Games 1 and 6 are the wins and 2, 3 and 4 the losses, so the streak is -3, negative for a
  // losing run. The conference tournament counts as postseason along with the super regional, and
  // the close games are the one-run ones, 3-2 and 2-3.
  EXPECT_EQ(rivals[0].dump(),
            R"({"program_id":11,"school":"Birch College","conference":"LAKE","since":2027,)"
            R"("heat":4.0,"heat_share":0.5,"w":2,"l":3,"last10_w":2,"last10_l":3,"streak":-3,)"
            R"("post_w":1,"post_l":1,"close_w":1,"close_l":1,"last":{"game_id":4,"year":2028,)"
            R"("stage":"conference","home":false,"runs_for":0,"runs_against":5}})");
  // Rivals that have not met still get an entry, with zero counts and a null last.
  EXPECT_EQ(rivals[1].dump(),
            R"({"program_id":20,"school":"Cedar Tech","conference":"RVL","since":2028,)"
            R"("heat":2.0,"heat_share":0.25,"w":0,"l":0,"last10_w":0,"last10_l":0,"streak":0,)"
            R"("post_w":0,"post_l":0,"close_w":0,"close_l":0,"last":null})");
  // Program 21 is stored as program_b, so a rivalry row is found from either side.
  const Json hottest = test::call(context, "rivals", {{"programId", 21}});
  ASSERT_EQ(hottest.size(), 1u);
  EXPECT_EQ(hottest[0]["heat_share"].dump(), "1.0");
  // An unknown program gives an empty list, not an error.
  EXPECT_EQ(test::call(context, "rivals", {{"programId", 99}}).dump(), "[]");
}

TEST(Rivals, TheLastTenMeetingsOnly) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_history_save(context);
  test::LeagueBuilder builder(connection);
  builder.add(Rivalry{.program_a = 10, .program_b = 11, .since = 2027, .heat = 1.0});
  // Twelve meetings: the first two won, the last ten lost.
  for (std::int64_t day = 1; day <= 12; ++day)
    builder.add(Game{.year = 2027,
                     .day = day,
                     .home_id = 10,
                     .away_id = 11,
                     .home_runs = day <= 2 ? 9 : 1,
                     .away_runs = 4});
  // Read from the visitors' side, so the scores turn round: program 11 lost days 1 and 2 by 4-9
  // and won days 3 to 12 by 4-1. The full record is 10-2, while the last ten leave out both
  // losses.
  const Json rival = test::call(context, "rivals", {{"programId", 11}})[0];
  EXPECT_EQ(rival["w"], 10);
  EXPECT_EQ(rival["l"], 2);
  EXPECT_EQ(rival["last10_w"], 10);
  EXPECT_EQ(rival["last10_l"], 0);
  EXPECT_EQ(rival["streak"], 10);
}

TEST(RivalrySeries, SeasonsAndPostseasonMeetings) {
  test::ScopedDataDir dir;
  AppContext context;
  add_series(test::open_history_save(context));

  const Json series = test::call(context, "rivalry_series", {{"programId", 10}, {"rivalId", 11}});
  EXPECT_EQ(series["rival"], test::call(context, "rivals", {{"programId", 10}})[0]);
  // Seasons run oldest first and sum the runs from Alder's side: 3 + 7 = 10 for and 2 + 2 = 4
  // against in 2027, then 1 + 2 + 0 = 3 and 4 + 3 + 5 = 12 in 2028.
  EXPECT_EQ(series["seasons"].dump(),
            R"([{"year":2027,"w":2,"l":0,"runs_for":10,"runs_against":4},)"
            R"({"year":2028,"w":0,"l":3,"runs_for":3,"runs_against":12}])");
  // Postseason meetings run newest first. The eliminated flag concerns the loser of the meeting,
  // whichever side that is: game 5 follows Alder's loss in game 4, while Birch has no 2027 game
  // after game 6.
  EXPECT_EQ(series["postseason"].dump(),
            R"([{"game_id":4,"year":2028,"stage":"conference","home":false,"runs_for":0,)"
            R"("runs_against":5,"eliminated":false},{"game_id":6,"year":2027,"stage":"super",)"
            R"("home":false,"runs_for":7,"runs_against":2,"eliminated":true}])")
      << "Alder played on after its conference loss; the super regional ended Birch's year";
  // Alder did play program 21, in game 5, but with no rivalry row between them the reply is null.
  EXPECT_EQ(test::call(context, "rivalry_series", {{"programId", 10}, {"rivalId", 21}}).dump(),
            "null");
}

}  // namespace
}  // namespace app::history
