// hometown_map through the dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/profile/profile_league.hpp"

namespace app::profile {
namespace {

using test::rated;
using namespace test::league;

// A player belongs on the map if he is rostered here or has a season here, and the years shown
// come from this program's seasons alone.
TEST(HometownMap, CurrentAndFormerPlayersWithThisProgramsYears) {
  AppContext context;
  db::Connection& connection = test::open_program_save(context);
  Player fresh = rated(1, 1, "SS", 500);  // rostered, no season yet
  // The hometown is set to the campus city and coordinates, so the distance must come out as
  // exactly 0.
  fresh.hometown = "Austin";
  fresh.home_lat = 30.2;
  fresh.home_lon = -97.7;
  Player moved = rated(2, 2, "CF", 500);  // played at Alder, now at Birch
  // With his program cleared, this player can be found only through his season rows.
  Player graduate = rated(3, 1, "SP", 500);
  graduate.status = "departed";
  graduate.program_id = std::nullopt;
  Player transfer_in = rated(4, 1, "C", 500);  // earlier seasons at Birch
  // He carries this program's id but has no season, so his status is what keeps him out.
  Player recruit = rated(5, 1, "RP", 500);
  recruit.status = "recruit";
  Player stranger = rated(6, 2, "1B", 500);
  // Player 2's 2026 season and player 4's 2025 season were at the other program and must not
  // stretch their ranges. Player 3 has a gap between 2022 and 2025, so his range is first to last,
  // not a count of seasons.
  test::LeagueBuilder(connection)
      .add({fresh, moved, graduate, transfer_in, recruit, stranger})
      .add({PlayerSeason{.player_id = 2, .year = 2024, .program_id = 1},
            PlayerSeason{.player_id = 2, .year = 2025, .program_id = 1},
            PlayerSeason{.player_id = 2, .year = 2026, .program_id = 2},
            PlayerSeason{.player_id = 3, .year = 2022, .program_id = 1},
            PlayerSeason{.player_id = 3, .year = 2025, .program_id = 1},
            PlayerSeason{.player_id = 4, .year = 2025, .program_id = 2},
            PlayerSeason{.player_id = 4, .year = 2026, .program_id = 1},
            PlayerSeason{.player_id = 6, .year = 2026, .program_id = 2}});
  const dispatch::Reply reply = test::ask(context, "hometown_map", {{"programId", 1}});
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["campus"].dump(),
            R"({"city":"Austin","state":"TX","lat":30.2,"lon":-97.7})");
  const Json& players = reply.value["players"];
  // Players 5 and 6 are left out, and the other four come in id order.
  ASSERT_EQ(players.size(), 4u);
  EXPECT_EQ(players[0].dump(),
            R"({"id":1,"first_name":"Cal","last_name":"Cole","position":"SS","hometown":"Austin",)"
            R"("home_state":"TX","lat":30.2,"lon":-97.7,"miles":0,"first_year":null,)"
            R"("last_year":null,"current":true})");
  const struct {
    std::int64_t id;
    Json first_year, last_year;
    bool current;
  } expected[] = {{2, 2024, 2025, false}, {3, 2022, 2025, false}, {4, 2026, 2026, true}};
  // The first player was compared in full above, so the table starts at index 1.
  for (std::size_t i = 0; i < 3; ++i) {
    const Json& player = players[i + 1];
    EXPECT_EQ(player["id"], expected[i].id);
    EXPECT_EQ(player["first_year"], expected[i].first_year) << expected[i].id;
    EXPECT_EQ(player["last_year"], expected[i].last_year) << expected[i].id;
    EXPECT_EQ(player["current"], expected[i].current) << expected[i].id;
  }
  // Dallas from Austin.
  EXPECT_EQ(players[1]["miles"], 187);
}

TEST(HometownMap, EmptyAndUnknownPrograms) {
  AppContext context;
  test::open_program_save(context);
  // Program 2 exists but has no players, so it still answers with its campus.
  const dispatch::Reply empty = test::ask(context, "hometown_map", {{"programId", 2}});
  ASSERT_TRUE(empty.ok) << empty.error;
  EXPECT_EQ(empty.value["players"], Json::array());
  EXPECT_EQ(empty.value["campus"]["city"], "Boise");
  // Unlike development_report, this request refuses an unknown program.
  const dispatch::Reply unknown = test::ask(context, "hometown_map", {{"programId", 9999}});
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.error, "no such program");
}

}  // namespace
}  // namespace app::profile
