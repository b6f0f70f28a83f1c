// conference_history through the dispatcher.
#include <string>

#include "tests/app/history/history_views.hpp"

namespace app::history {
namespace {

using namespace test::league;

TEST(ConferenceHistory, YearByYearNewestFirst) {
  test::ScopedDataDir dir;
  AppContext context;
  test::LeagueBuilder builder(test::open_history_save(context));
  builder.add({Program{.id = 12, .conference_id = 1, .school = "Elm"},
               Program{.id = 13, .conference_id = 1, .school = "Fir"}});
  // 2028 in LAKE: two supers (Birch RPI 9, Elm none = 999) and Fir at the final site with the
  // worst RPI; Alder won the regular season. Cedar Tech played 2028 in LAKE before moving.
  builder.add(
      {Season{
           .program_id = 10, .year = 2028, .conf_rank = 1, .finish = "conference", .rpi_rank = 3},
       Season{.program_id = 11, .year = 2028, .conf_rank = 2, .finish = "super", .rpi_rank = 9},
       Season{.program_id = 12, .year = 2028, .conf_rank = 3, .finish = "super"},
       Season{.program_id = 13, .year = 2028, .conf_rank = 4, .finish = "cws", .rpi_rank = 80},
       Season{.program_id = 20,
              .year = 2028,
              .conf_rank = 5,
              .finish = "regional",
              .conference_id = 1}});
  // 2027 in LAKE: nobody first, two supers without an RPI rank (the higher id wins), and the
  // tournament went to Dogwood, whose season is recorded in RVL.
  builder.add({Season{.program_id = 10, .year = 2027, .conf_rank = 2, .finish = "super"},
               Season{.program_id = 11, .year = 2027, .conf_rank = 2, .finish = "super"},
               Season{.program_id = 21, .year = 2027, .conf_rank = 1, .finish = "none"}});
  builder.add(
      {Bracket{.id = 1, .year = 2028, .stage = "conference", .number = 11, .champion_id = 10},
       Bracket{.id = 2, .year = 2027, .stage = "conference", .number = 11, .champion_id = 21}});

  const Json years = test::call(context, "conference_history", {{"conferenceId", 1}});
  ASSERT_EQ(years.size(), 2u);
  EXPECT_EQ(years[0].dump(),
            R"({"year":2028,"regular":{"program_id":10,"school":"Alder State","conference":"LAKE",)"
            R"("w":30,"l":20,"conf_w":15,"conf_l":10,"rpi_rank":3,"finish":"conference"},)"
            R"("tournament":{"program_id":10,"school":"Alder State","conference":"LAKE","w":30,)"
            R"("l":20,"conf_w":15,"conf_l":10,"rpi_rank":3,"finish":"conference"},"bids":4,)"
            R"("deepest":{"program_id":13,"school":"Fir","conference":"LAKE","w":30,"l":20,)"
            R"("conf_w":15,"conf_l":10,"rpi_rank":80,"finish":"cws"}})");
  EXPECT_EQ(years[1]["year"], 2027);
  EXPECT_TRUE(years[1]["regular"].is_null());
  EXPECT_TRUE(years[1]["tournament"].is_null()) << "the champion played in another conference";
  EXPECT_EQ(years[1]["bids"], 2);
  EXPECT_EQ(years[1]["deepest"]["program_id"], 11) << "a full tie goes to the higher id";

  // Without Fir, the supers decide by RPI: Birch's 9 beats Elm's missing rank.
  context.session.open->connection.exec("DELETE FROM seasons WHERE program_id = 13");
  EXPECT_EQ(
      test::call(context, "conference_history", {{"conferenceId", 1}})[0]["deepest"]["program_id"],
      11);
  const Json rvl = test::call(context, "conference_history", {{"conferenceId", 2}});
  ASSERT_EQ(rvl.size(), 1u) << "Cedar Tech's 2028 counts in LAKE, where it played";
  EXPECT_EQ(rvl[0]["regular"]["program_id"], 21);
  EXPECT_EQ(rvl[0]["bids"], 0);
  EXPECT_TRUE(rvl[0]["deepest"].is_null());
  EXPECT_EQ(test::call(context, "conference_history", {{"conferenceId", 99}}).dump(), "[]");
}

TEST(ConferenceHistory, ArgumentMustBeAnInteger) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_history_save(context);
  EXPECT_EQ(test::call_error(context, "conference_history"),
            "invalid args `conferenceId` for command `conference_history`: missing required key "
            "conferenceId");
}

}  // namespace
}  // namespace app::history
