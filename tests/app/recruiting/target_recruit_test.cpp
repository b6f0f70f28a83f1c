// The player's target list through the target_recruit command.
#include <gtest/gtest.h>

#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;

// Arguments for one command that works both ways: on true adds the star, on false removes it.
Json target(std::int64_t id, bool on) { return Json{{"recruitId", id}, {"on", on}}; }

// Repeating a call answers null just like the first one, and the list shows that a second star
// adds no duplicate and a second removal leaves the other recruit's star alone.
TEST(TargetRecruit, StarringAndUnstarringAreIdempotent) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  league.add_recruit(101);

  EXPECT_EQ(league.value("target_recruit", target(100, true)), Json(nullptr));
  EXPECT_EQ(league.value("target_recruit", target(100, true)), Json(nullptr));
  EXPECT_EQ(league.value("target_recruit", target(101, true)), Json(nullptr));
  EXPECT_EQ(league.favorites(), (std::vector<std::int64_t>{100, 101}));

  EXPECT_EQ(league.value("target_recruit", target(100, false)), Json(nullptr));
  EXPECT_EQ(league.value("target_recruit", target(100, false)), Json(nullptr));
  EXPECT_EQ(league.favorites(), (std::vector<std::int64_t>{101}));
}

// No player program is set, and week 0 is one in which suggest_targets refuses to work. Each pass
// removes its own star, so the next phase starts from an empty list.
TEST(TargetRecruit, WorksInEveryPhaseWithoutAProgram) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  for (const char* phase : {"preseason", "regular_season", "class_rankings"}) {
    league.set_phase(phase);
    league.set_week(0);
    EXPECT_EQ(league.value("target_recruit", target(100, true)), Json(nullptr)) << phase;
    EXPECT_EQ(league.favorites(), (std::vector<std::int64_t>{100})) << phase;
    EXPECT_EQ(league.value("target_recruit", target(100, false)), Json(nullptr)) << phase;
    EXPECT_TRUE(league.favorites().empty()) << phase;
  }
}

// Only starring checks that the id exists. Removing a star from an unknown id is accepted, because
// the list already is as asked.
TEST(TargetRecruit, AnIdThatIsNoPlayerIsNoSuchRecruit) {
  DeskLeague league;
  league.add_program(1);
  EXPECT_EQ(league.error("target_recruit", target(999, true)), "no such recruit");
  EXPECT_TRUE(league.favorites().empty());
  EXPECT_EQ(league.value("target_recruit", target(999, false)), Json(nullptr))
      << "unstarring nobody changes nothing";
}

}  // namespace
}  // namespace app::recruiting
