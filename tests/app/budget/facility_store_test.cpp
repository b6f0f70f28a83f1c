/*
 * Checks the functions that read facilities, open projects and the budget split from a save. Each
 * test inserts rows, some of them meant to be skipped, and compares the loaded values with a
 * literal. The facility readers return a fixed list with one entry per kind whatever rows exist,
 * while the project reader returns just the kinds it finds.
 */
#include "app/budget/facility_store.hpp"

#include <gtest/gtest.h>

#include "app/budget/budget_store.hpp"
#include "app/error.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using engine::finance::AgedFacility;
using engine::finance::FacilityKind;
using engine::finance::FacilityLevel;
using test::kYear;
using test::league::Budget;
using test::league::Facility;
using test::league::Project;
using K = FacilityKind;

// The rows go in out of order and include "pool", which is not one of the five kinds and is
// skipped. Age is the given year minus opened_year, so a field opened in kYear - 12 is 12 years
// old; a missing kind gets level 0 and age 0.
TEST(FacilityReaders, GiveFiveKindsInOrderWithMissingKindsAtLevelZero) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add({Facility{1, "field", 4, kYear - 12}, Facility{1, "stadium", 2, kYear - 30},
            Facility{1, "pool", 5, kYear}, Facility{1, "dev_center", 3, kYear},
            Facility{2, "clubhouse", 5, kYear - 1}});

  const FacilityLevels levels = load_facility_levels(connection, 1);
  const FacilityLevels expected_levels = {
      {{K::Stadium, 2}, {K::Clubhouse, 0}, {K::Indoor, 0}, {K::DevCenter, 3}, {K::Field, 4}}};
  EXPECT_EQ(levels, expected_levels);

  const AgedFacilities aged = load_facilities(connection, 1, kYear);
  const AgedFacilities expected_aged = {{{K::Stadium, 2, 30},
                                         {K::Clubhouse, 0, 0},
                                         {K::Indoor, 0, 0},
                                         {K::DevCenter, 3, 0},
                                         {K::Field, 4, 12}}};
  EXPECT_EQ(aged, expected_aged);

  const AgedFacilities none = load_facilities(connection, 3, kYear);
  for (std::size_t i = 0; i < none.size(); ++i)
    EXPECT_EQ(none[i], (AgedFacility{engine::finance::kFacilityKinds[i], 0, 0}));
}

TEST(FacilityReaders, ALevelOutsideAByteIsADamagedRow) {
  // The nearest values outside 0 to 255. Cut down to a byte they would wrap to 255 and 0 and pass
  // for real levels, so both readers throw instead.
  for (std::int64_t level : {-1, 256}) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder(connection).add(Facility{1, "field", level, kYear});
    EXPECT_THROW(load_facility_levels(connection, 1), AppError) << level;
    EXPECT_THROW(load_facilities(connection, 1, kYear), AppError) << level;
  }
}

TEST(FacilityReaders, OpenProjectsAreTheUnfinishedKnownKinds) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add({Project{.kind = "field"}, Project{.kind = "stadium", .done = true},
            Project{.kind = "pool"}, Project{.kind = "indoor", .renovation = true},
            Project{.program_id = 2, .kind = "clubhouse"}});
  // A renovation counts as open like an upgrade. The kinds come in the order the projects were
  // added, not in the fixed order of the facility readers, where Indoor precedes Field.
  EXPECT_EQ(load_open_projects(connection, 1), (std::vector<K>{K::Field, K::Indoor}));
  EXPECT_EQ(load_open_projects(connection, 3), std::vector<K>{});
}

// The latest books are those with the highest year, not the last row added: 2031 wins although
// 2030 was inserted after it. A negative amount is returned as stored, and a program without books
// gets zeros.
TEST(ProgramBudgetSplit, ReadsTheLatestBooksOrNothing) {
  auto connection = test::make_budget_save();
  EXPECT_EQ(program_budget_split(connection, 1), (BudgetSplit{0, 0}));
  test::LeagueBuilder(connection)
      .add({Budget{1, 2029, 10, 20}, Budget{1, 2031, 300, -5}, Budget{1, 2030, 40, 50},
            Budget{2, 2032, 7, 8}});
  EXPECT_EQ(program_budget_split(connection, 1), (BudgetSplit{300, -5}))
      << "the latest books, even past the game year";
  EXPECT_EQ(program_budget_split(connection, 2), (BudgetSplit{7, 8}));
}

}  // namespace
}  // namespace app::budget
