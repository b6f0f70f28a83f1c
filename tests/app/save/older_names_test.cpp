// A save whose universe was made before its texts had bounds keeps its longer names.
#include <gtest/gtest.h>

#include <string>

#include "engine/text.hpp"
#include "engine/universe/validate.hpp"
#include "tests/app/season/played_year.hpp"

namespace app::save {
namespace {

using OlderNames = test::PlayedYear;

// Only a universe is held to the bounds, when it is stored or a save is made of it; a save is
// opened and played with the names it has.
TEST_F(OlderNames, ASaveWithNamesPastTheBoundsOpensAndPlays) {
  const std::string school =
      "The Agricultural, Mechanical and Polytechnic College of the Upper Long Valley";
  const std::string nickname = "Fighting Riverboat Engineers";
  const std::string city = "North Riverside Heights and Upper Valley Township";
  const std::string conference =
      "Intercollegiate Baseball Association of the Great Lakes, Prairie and River Valleys";
  ASSERT_GT(engine::code_point_count(school), engine::universe::kMaxSchoolLength);
  ASSERT_GT(engine::code_point_count(nickname), engine::universe::kMaxNicknameLength);
  ASSERT_GT(engine::code_point_count(city), engine::universe::kMaxCityLength);
  ASSERT_GT(engine::code_point_count(conference), engine::universe::kMaxConferenceNameLength);
  connection()
      .prepare("UPDATE programs SET school = ?, nickname = ?, city = ? WHERE id = ?")
      .bind_all(school, nickname, city, player)
      .run();
  connection()
      .prepare(
          "UPDATE conferences SET name = ? WHERE id = (SELECT conference_id FROM programs "
          "WHERE id = ?)")
      .bind_all(conference, player)
      .run();
  ok("close_save");

  const Json opened = ok("open_save", {{"id", "year"}});
  EXPECT_EQ(opened["user_program_id"], player);
  const auto mine = [&](const Json& programs) {
    for (const Json& p : programs)
      if (p["id"] == player) return p;
    return Json();
  };
  EXPECT_EQ(mine(ok("list_programs"))["school"], school);
  next_phase();  // regular season
  ok("sim", {{"scope", "week"}});
  EXPECT_EQ(phase(), "regular_season|2027\n");
  EXPECT_GT(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL AND (home_id = " +
                  std::to_string(player) + " OR away_id = " + std::to_string(player) + ")"),
            0);
  bool named = false;
  for (const Json& c : ok("standings")) named = named || c["name"] == conference;
  EXPECT_TRUE(named) << "the conference keeps its name";
}

}  // namespace
}  // namespace app::save
