/*
 * Checks the yearly step that completes facility projects and wears down old facilities. Each test
 * sets up facilities and projects with years relative to a base year Y, calls rollover for one or
 * more years in turn, and reads level and opened_year back through facility. Those two columns
 * carry the state from one year to the next: a finished project sets both, and a loss of level
 * moves opened_year forward to time the next loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/budget/facility_rollover_step.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using test::league::Facility;
using test::league::Project;

// Commits each year by itself, so a later call starts from the stored result of the one before.
void rollover(db::Connection& connection, std::int64_t year) {
  db::Transaction transaction(connection);
  facility_rollover(transaction, year);
  transaction.commit();
}

// (level, opened_year) of program 1's facility of `kind`.
std::pair<std::int64_t, std::int64_t> facility(db::Connection& connection, const char* kind) {
  auto row = connection.prepare(
      "SELECT level, opened_year FROM facilities WHERE program_id = 1 AND kind = ?1");
  row.bind(1, kind);
  EXPECT_TRUE(row.step()) << kind;
  return {row.column_int(0), row.column_int(1)};
}

// A project takes effect once its ready_year is reached or past, and the facility then counts as
// opened in the rollover year. The field project due in Y - 1 is therefore still picked up in Y. A
// renovation leaves the clubhouse at level 3 but moves its opening from 2010 to Y, which resets
// its age.
TEST(FacilityRollover, FinishedProjectsTakeEffect) {
  constexpr std::int64_t Y = 2031;
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add({Facility{1, "stadium", 2, 2001}, Facility{1, "clubhouse", 3, 2010},
            Facility{1, "indoor", 1, 2020}, Facility{1, "field", 0, 2025},
            Facility{2, "stadium", 2, 2020}})
      // An upgrade ready now; a renovation ready now; a two-year upgrade in its first year;
      // and two projects on one kind ready together, the higher level winning.
      .add({Project{.kind = "stadium", .to_level = 3, .ready_year = Y},
            Project{.kind = "clubhouse", .to_level = 3, .ready_year = Y, .renovation = true},
            Project{.kind = "indoor", .to_level = 2, .ready_year = Y + 1},
            Project{.kind = "field", .to_level = 1, .ready_year = Y - 1},
            Project{.kind = "field", .to_level = 2, .ready_year = Y}});
  rollover(connection, Y);

  EXPECT_EQ(facility(connection, "stadium"), std::make_pair(std::int64_t{3}, Y));
  EXPECT_EQ(facility(connection, "clubhouse"), std::make_pair(std::int64_t{3}, Y));
  EXPECT_EQ(facility(connection, "indoor"), std::make_pair(std::int64_t{1}, std::int64_t{2020}));
  EXPECT_EQ(facility(connection, "field"), std::make_pair(std::int64_t{2}, Y));
  EXPECT_EQ(connection.query_int("SELECT level FROM facilities WHERE program_id = 2"), 2)
      << "another program's facility of the same kind is untouched";
  // Both field projects are closed, including the one whose lower level lost, along with the
  // stadium and the clubhouse.
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM projects WHERE done = 1"), 4);
  EXPECT_EQ(connection.query_int("SELECT done FROM projects WHERE kind = 'indoor'"), 0);

  // If the stadium project were applied a second time, its opening year would move to Y + 1.
  rollover(connection, Y + 1);
  EXPECT_EQ(facility(connection, "indoor"), std::make_pair(std::int64_t{2}, Y + 1));
  EXPECT_EQ(facility(connection, "stadium"), std::make_pair(std::int64_t{3}, Y))
      << "a done project is never applied again";
}

// A facility loses one level on reaching 30 years, and its opening year is then set to 25 years
// before the rollover, so the next loss comes five years later. The size of the excess doesn't
// matter: at 44 years the dev_center still loses one level. The clubhouse at 29 is just too young,
// and the indoor facility at level 0 keeps even its opening year.
TEST(FacilityRollover, NeglectedFacilitiesLoseALevelEveryFiveYears) {
  constexpr std::int64_t Y = 2040;
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add({Facility{1, "stadium", 4, Y - 30}, Facility{1, "clubhouse", 2, Y - 29},
            Facility{1, "indoor", 0, Y - 60}, Facility{1, "dev_center", 1, Y - 44},
            Facility{1, "field", 3, Y - 31}});
  rollover(connection, Y);
  EXPECT_EQ(facility(connection, "stadium"), std::make_pair(std::int64_t{3}, Y - 25));
  EXPECT_EQ(facility(connection, "clubhouse"), std::make_pair(std::int64_t{2}, Y - 29));
  EXPECT_EQ(facility(connection, "indoor"), std::make_pair(std::int64_t{0}, Y - 60));
  EXPECT_EQ(facility(connection, "dev_center"), std::make_pair(std::int64_t{0}, Y - 25));
  EXPECT_EQ(facility(connection, "field"), std::make_pair(std::int64_t{2}, Y - 25));

  // Over these four years the stadium ages from 26 to 29 and holds its level. The clubhouse turns
  // 30 in Y + 1 and drops to level 1.
  for (std::int64_t year = Y + 1; year < Y + 5; ++year) rollover(connection, year);
  EXPECT_EQ(facility(connection, "stadium").first, 3) << "five years between losses";
  EXPECT_EQ(facility(connection, "clubhouse").first, 1);
  // Opened in Y - 25 by the stored year, the stadium is 30 again and drops to 2; its new opening
  // year is Y + 5 - 25 = Y - 20.
  rollover(connection, Y + 5);
  EXPECT_EQ(facility(connection, "stadium"), std::make_pair(std::int64_t{2}, Y - 20));
  EXPECT_EQ(facility(connection, "dev_center").first, 0) << "level 0 never decays";
}

// Both facilities are 40 years old and differ in their projects: the stadium's is still open, the
// field's is done. Only the field decays.
TEST(FacilityRollover, AProjectUnderWayProtectsFromDecay) {
  constexpr std::int64_t Y = 2040;
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add({Facility{1, "stadium", 3, Y - 40}, Facility{1, "field", 3, Y - 40}})
      .add(Project{.kind = "stadium", .to_level = 4, .started_year = Y - 1, .ready_year = Y + 1})
      .add(Project{.kind = "field", .to_level = 4, .ready_year = Y - 3, .done = true});
  rollover(connection, Y);
  EXPECT_EQ(facility(connection, "stadium"), std::make_pair(std::int64_t{3}, Y - 40));
  EXPECT_EQ(facility(connection, "field"), std::make_pair(std::int64_t{2}, Y - 25))
      << "a finished project protects nothing";
  // The project finishes this year, and the old stadium takes the new level and year without also
  // losing a level in the same call.
  rollover(connection, Y + 1);
  EXPECT_EQ(facility(connection, "stadium"), std::make_pair(std::int64_t{4}, Y + 1));
}

}  // namespace
}  // namespace app::budget
