// rushmore_carvings through the dispatcher.
#include <string>
#include <vector>

#include "tests/app/history/mountain_league.hpp"

namespace app::history {
namespace {

using namespace test::league;

TEST(RushmoreCarvings, TheYearsAutomaticArrivalsOnThePlayersThreeMountains) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  test::LeagueBuilder builder(connection);
  // Written program first: the reply still lists the nation, then the conference.
  builder.add(
      {RushmoreEvent{.year = 2028, .scope = "conference", .scope_id = 1, .player_id = 101},
       RushmoreEvent{
           .year = 2028, .scope = "national", .scope_id = 0, .player_id = 104, .replaced_id = 101},
       RushmoreEvent{.year = 2027, .scope_id = 10, .player_id = 105}});
  // The rank in the reply is the player's place among the faces, so the two new arrivals need face
  // rows besides their events. Player 103 has an event in the saved league but no face any more,
  // which leaves a null rank.
  builder.add({RushmoreFace{.scope = "conference", .scope_id = 1, .player_id = 101, .year = 2028},
               RushmoreFace{.scope = "national", .scope_id = 0, .player_id = 104, .year = 2028}});

  const Json carvings = test::call(context, "rushmore_carvings", {{"year", 2028}});
  std::vector<std::string> rows;
  // One line of text per carving lets a single comparison check both order and content. The title
  // is read as a string but the replaced name is dumped, so that one keeps its JSON quotes and a
  // null stays visible.
  for (const Json& c : carvings)
    rows.push_back(c["scope"].get<std::string>() + "/" + c["scope_id"].dump() + "/" +
                   c["title"].get<std::string>() + "/" + c["rank"].dump() + "/" +
                   c["face"]["player_id"].dump() + "/" + c["replaced_id"].dump() + "/" +
                   c["replaced"].dump());
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "national/0/National/1/104/101/\"P 101\"",
                      "conference/1/Lakeshore Conference/1/101/null/null",
                      "program/10/Alder State/1/102/null/null",
                      "program/10/Alder State/null/103/null/null",
                  }))
      << "103 was carved in 2028 and has left the mountain since; picks are not carvings";
  EXPECT_EQ(carvings[0]["face"]["carved"], 2028);
  EXPECT_TRUE(carvings[0]["face"]["picked_by"].is_null());
  EXPECT_EQ(carvings[0]["face"]["seasons"], 2) << "the face in its own scope";

  EXPECT_EQ(test::call(context, "rushmore_carvings", {{"year", 2029}}).dump(), "[]")
      << "only picks that year";
  // The 2027 event of player 105 is stored, yet it is left out of the reply.
  EXPECT_EQ(test::call(context, "rushmore_carvings", {{"year", 2027}}).dump(), "[]")
      << "105's career had not finished by 2027";
}

TEST(RushmoreCarvings, NothingWithoutAProgram) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_mountain_save(context, std::nullopt);
  // With no program chosen the command answers with an empty list, where rushmore_candidates
  // refuses with an error.
  EXPECT_EQ(test::call(context, "rushmore_carvings", {{"year", 2028}}).dump(), "[]");
}

}  // namespace
}  // namespace app::history
