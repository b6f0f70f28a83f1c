// program_ledger through the dispatcher.
#include <string>
#include <vector>

#include "tests/app/history/history_views.hpp"

namespace app::history {
namespace {

using namespace test::league;

TEST(ProgramLedger, NoSeasonsNoRows) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_history_save(context);
  EXPECT_EQ(test::call(context, "program_ledger").dump(), "[]");
}

TEST(ProgramLedger, AggregatesEachProgramAndRanksByAchievement) {
  test::ScopedDataDir dir;
  AppContext context;
  test::LeagueBuilder builder(test::open_history_save(context));
  builder.add({Program{.id = 30, .conference_id = 2, .school = "ab"},
               Program{.id = 31, .conference_id = 2, .school = "Abc"},
               Program{.id = 32, .conference_id = 2, .school = "Ab"}});
  // Alder State played 2027 in RVL before moving to LAKE (its later rows carry no conference);
  // the ledger names the conference it belongs to now, as the program list does. Final series
  // twice, won once.
  builder.add(
      {Season{.program_id = 10,
              .year = 2027,
              .w = 40,
              .l = 15,
              .conf_rank = 2,
              .finish = "finals",
              .prestige_before = 61,
              .conference_id = 2},
       Season{
           .program_id = 10, .year = 2028, .w = 45, .l = 12, .conf_rank = 1, .finish = "champion"},
       Season{.program_id = 10,
              .year = 2029,
              .w = 30,
              .l = 25,
              .conf_rank = 3,
              .finish = "Champion"}});
  // Birch College: two supers, the later one is its best year; a stored finish that is no
  // finish reads as none.
  builder.add({Season{.program_id = 11, .year = 2029, .finish = "super"},
               Season{.program_id = 11, .year = 2027, .finish = "super"},
               Season{.program_id = 11, .year = 2028, .finish = "final"}});
  builder.add({Season{.program_id = 20, .year = 2028, .conf_rank = 2},
               Season{.program_id = 20, .year = 2029, .conf_rank = 2}});
  for (Id program : {30, 31, 32})
    builder.add(Season{.program_id = program, .year = 2029, .conf_rank = 2});
  // Conference titles: 2027's two-pod tournament of LAKE never decided its final; 2028's did
  // (Birch won it, the pod winners count for nothing); RVL's 2029 one-pod tournament went to
  // Cedar Tech.
  builder.add(
      {Bracket{.id = 1, .year = 2027, .stage = "conference", .number = 11, .champion_id = 10},
       Bracket{.id = 2, .year = 2027, .stage = "conference", .number = 12, .champion_id = 11},
       Bracket{.id = 3, .year = 2027, .stage = "conference", .number = 10},
       Bracket{.id = 4, .year = 2028, .stage = "conference", .number = 11, .champion_id = 10},
       Bracket{.id = 5, .year = 2028, .stage = "conference", .number = 12, .champion_id = 10},
       Bracket{.id = 6, .year = 2028, .stage = "conference", .number = 10, .champion_id = 11},
       Bracket{.id = 7, .year = 2029, .stage = "conference", .number = 21, .champion_id = 20}});

  const Json rows = test::call(context, "program_ledger");
  std::vector<std::string> order;
  for (const Json& row : rows) order.push_back(row["school"]);
  EXPECT_EQ(order, (std::vector<std::string>{"Alder State", "Birch College", "Cedar Tech", "Ab",
                                             "Abc", "ab"}))
      << "titles, then tourneys, then wins; equal rows by school byte by byte";
  EXPECT_EQ(rows[0].dump(),
            R"({"program_id":10,"school":"Alder State","conference":"LAKE","seasons":3,"w":115,)"
            R"("l":52,"titles":1,"finals":2,"omaha":2,"tourneys":2,"conf_titles":1,)"
            R"("conf_tourneys":0,"best":"champion","best_year":2028,"last_title":2028,)"
            R"("prestige":60,"prestige_start":61})");
  EXPECT_EQ(rows[1].dump(),
            R"({"program_id":11,"school":"Birch College","conference":"LAKE","seasons":3,"w":90,)"
            R"("l":60,"titles":0,"finals":0,"omaha":0,"tourneys":2,"conf_titles":3,)"
            R"("conf_tourneys":1,"best":"super","best_year":2029,"last_title":null,)"
            R"("prestige":55,"prestige_start":50})");
  EXPECT_EQ(rows[2]["best"], "none");
  EXPECT_EQ(rows[2]["best_year"], 2029) << "no finish at all: the latest season";
  EXPECT_EQ(rows[2]["conf_tourneys"], 1);
  EXPECT_EQ(rows[2]["conf_titles"], 0);
}

}  // namespace
}  // namespace app::history
