// brackets through the dispatcher: the year's brackets named, with records and games.
#include <gtest/gtest.h>

#include "tests/app/roster/program_save.hpp"

namespace app::season {
namespace {

namespace league = test::league;

// Programs 1 and 2 are already in the save, since only Cedar is added here while the expected
// teams also name Alder and Birch.
TEST(BracketsCommand, ListsTheYearsBracketsWithNamesRecordsAndGames) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context, "postseason", 1);
  // With no brackets stored, the reply is an empty array and not null.
  EXPECT_EQ(test::ask(context, "brackets").value, Json::array()) << "no brackets yet";

  test::LeagueBuilder builder(connection);
  builder.add(league::Program{.id = 3, .school = "Cedar"});
  // A conference bracket's number is the conference id times ten plus the pod, so 11 is conference
  // 1, pod 1, and 91 points to conference 9, which this save doesn't have. Bracket 4 carries
  // another year and must be left out of the list.
  builder.add({league::Bracket{.id = 1, .stage = "conference", .number = 11, .field = {1, 2}},
               league::Bracket{.id = 2, .stage = "conference", .number = 91, .field = {3}},
               // The second seed hosts when the first can't; it is stored as seed 1.
               league::Bracket{.id = 3, .stage = "regional", .number = 1, .field = {2, 1, 3}},
               league::Bracket{.id = 4, .year = 2026, .stage = "final", .field = {1, 2}}});
  // The ids run against the slots on purpose: game 2 has slot 0 and game 1 has slot 1, so the
  // expected order of 2, 1, 3 shows sorting by slot. Game 3 has no runs yet. It is listed with
  // null scores and adds nothing to a record, so program 2 stands at 1-1 from its 6-2 win and 4-5
  // loss.
  builder.add(
      {league::Game{.id = 1,
                    .day = 99,
                    .bracket_id = 3,
                    .slot = 1,
                    .home_id = 2,
                    .away_id = 3,
                    .home_runs = 4,
                    .away_runs = 5},
       league::Game{.id = 2,
                    .day = 99,
                    .bracket_id = 3,
                    .slot = 0,
                    .home_id = 2,
                    .away_id = 1,
                    .home_runs = 6,
                    .away_runs = 2},
       league::Game{.id = 3, .day = 100, .bracket_id = 3, .slot = 2, .home_id = 3, .away_id = 1}});
  const dispatch::Reply reply = test::ask(context, "brackets");
  ASSERT_TRUE(reply.ok) << reply.error;
  const Json& list = reply.value;
  // This has to stop the test on a wrong size, because the lines below index up to list[2].
  ASSERT_EQ(list.size(), 3u) << "only the current year";
  EXPECT_EQ(list[0]["name"], "N Tournament");
  EXPECT_EQ(list[1]["name"], " Tournament") << "its conference is gone";
  const Json& regional = list[2];
  // Seeds follow the order of the stored field {2, 1, 3}, not the program ids. Comparing dumped
  // text also tells 1 from 1.0, which compare equal as Json numbers.
  EXPECT_EQ(regional.dump(),
            Json({{"id", 3},
                  {"stage", "regional"},
                  {"number", 1},
                  {"name", "Birch Regional"},
                  {"format", "double_elim"},
                  {"champion_id", nullptr},
                  {"teams",
                   {{{"seed", 1}, {"program_id", 2}, {"school", "Birch"}, {"w", 1}, {"l", 1}},
                    {{"seed", 2}, {"program_id", 1}, {"school", "Alder"}, {"w", 0}, {"l", 1}},
                    {{"seed", 3}, {"program_id", 3}, {"school", "Cedar"}, {"w", 1}, {"l", 0}}}},
                  {"games",
                   {{{"id", 2},
                     {"slot", 0},
                     {"day", 99},
                     {"home_id", 2},
                     {"away_id", 1},
                     {"home_runs", 6},
                     {"away_runs", 2}},
                    {{"id", 1},
                     {"slot", 1},
                     {"day", 99},
                     {"home_id", 2},
                     {"away_id", 3},
                     {"home_runs", 4},
                     {"away_runs", 5}},
                    {{"id", 3},
                     {"slot", 2},
                     {"day", 100},
                     {"home_id", 3},
                     {"away_id", 1},
                     {"home_runs", nullptr},
                     {"away_runs", nullptr}}}}})
                .dump());
}

}  // namespace
}  // namespace app::season
