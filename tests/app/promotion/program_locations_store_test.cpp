/*
 * Checks three lookups on a career save: the last season after which a program changed conference,
 * whether it finished first in its conference in a given year, and the list of program locations.
 * Each test fills a fresh save through a builder, conferences first, then programs, then their
 * seasons, and passes the same connection to the function under test. The table-driven test makes
 * a new save for each case, so no season of one case can reach the next.
 */
#include "app/promotion/program_locations_store.hpp"

#include <gtest/gtest.h>

#include "tests/app/career/career_save.hpp"

namespace app::promotion {
namespace {

using namespace test::league;
using test::kCareerYear;

// Program 1 plays in conference 3 now; each case names the conference of its seasons from 2027.
TEST(ConferenceChangeInfo, LastSeasonAfterWhichTheProgramMoved) {
  const struct {
    const char* label;
    std::vector<std::optional<Id>> played;  // 2027 on
    std::int64_t year;
    std::optional<std::int64_t> moved;
  } cases[] = {
      {"never moved", {3, 3, 3, 3}, 2030, std::nullopt},
      {"played the year elsewhere: that year", {1, 2, 1, 2}, 2030, 2030},
      {"moved after 2027 and stayed", {1, 3, 3}, 2030, 2027},
      {"A then B from 2029 on", {std::nullopt, 1, 3}, 2030, 2028},
      {"no row for the year: the history of consecutive seasons", {1, 3}, 2031, 2027},
      {"a NULL conference breaks no pair", {1, std::nullopt, 3, 3}, 2030, std::nullopt},
      {"no seasons at all", {}, 2030, std::nullopt},
  };
  for (const auto& c : cases) {
    auto connection = test::make_career_save();
    test::LeagueBuilder builder(connection);
    builder.add(
        {Conference{1, "One", "ONE"}, Conference{2, "Two", "TWO"}, Conference{3, "Three", "THR"}});
    builder.add(Program{.id = 1, .conference_id = 3});
    std::int64_t year = 2027;
    for (const auto& conference : c.played) {
      builder.add(Season{.program_id = 1, .year = year});
      // The year alone picks the row, which is enough while the save holds one program. An empty
      // optional ends up as the NULL conference of the cases above.
      auto update = connection.prepare("UPDATE seasons SET conference_id = ?2 WHERE year = ?1");
      update.bind_all(year++, conference).run();
    }
    // With {1, 3, 3} the seasons 2027 and 2028 differ, so the answer is 2027. With {1, 2, 1, 2}
    // the 2030 season was played in 2 while the program is in 3 now, and 2030 wins over the
    // earlier changes.
    EXPECT_EQ(conference_change_info(connection, 1, c.year), c.moved) << c.label;
  }
}

TEST(WonConferenceTitle, FirstPlaceOnly) {
  auto connection = test::make_career_save();
  test::LeagueBuilder builder(connection);
  builder.add(Conference{1, "One", "ONE"});
  builder.add({Program{.id = 1}, Program{.id = 2}});
  builder.add({Season{.program_id = 1, .year = kCareerYear, .conf_rank = 1},
               Season{.program_id = 2, .year = kCareerYear, .conf_rank = 2}});
  EXPECT_TRUE(won_conference_title(connection, 1, kCareerYear));
  EXPECT_FALSE(won_conference_title(connection, 2, kCareerYear));
  // A missing season row and a missing program both give a plain false, not an exception.
  EXPECT_FALSE(won_conference_title(connection, 1, kCareerYear + 1)) << "no row";
  EXPECT_FALSE(won_conference_title(connection, 9, kCareerYear)) << "no program";
}

TEST(LoadProgramLocations, EveryProgramInIdOrderAndStrictTypes) {
  auto connection = test::make_career_save();
  test::LeagueBuilder builder(connection);
  builder.add({Conference{1, "One", "ONE"}, Conference{2, "Two", "TWO"}});
  builder.add({Program{.id = 5, .conference_id = 2, .lat = 40.5, .lon = -80.25, .prestige = 70},
               Program{.id = 2, .conference_id = 1, .lat = 30, .lon = -97, .prestige = 20}});
  // Program 5 goes in before program 2, so this order shows that the result is sorted by id. The
  // values are id, conference, prestige, lat, lon; 40.5 and -80.25 are exact in binary, so
  // comparing with == holds.
  const std::vector<engine::finance::ProgramLocation> expected = {{2, 1, 20, 30, -97},
                                                                  {5, 2, 70, 40.5, -80.25}};
  EXPECT_EQ(load_program_locations(connection), expected);
}

}  // namespace
}  // namespace app::promotion
