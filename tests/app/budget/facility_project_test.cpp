/*
 * Checks what starting a facility project costs, when it is refused and what it changes. Each test
 * builds a budget save with the rows it needs, sets the reserves, calls start and then reads
 * projects, programs, budgets, facilities or boosters back. start supplies the transaction and
 * turns a refusal into its message, so success and failure are both compared as text. The last
 * test makes a late write fail, to show that the whole project depends on the caller's commit.
 */
#include "app/budget/facility_project.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/error.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using engine::finance::FacilityKind;
using test::kYear;
using test::league::Booster;
using test::league::Budget;
using test::league::Facility;
using test::league::Project;

// The program that builds in these tests; program 2 serves as the bystander whose rows must not
// change.
constexpr test::league::Id kProgram = 1;

// Runs one project in its own transaction and returns "ok" or the refusal text. On an AppError it
// returns before commit, so the transaction is destroyed uncommitted and its writes are rolled
// back. A successful call is committed and visible to the next one on the same connection.
std::string start(db::Connection& connection, FacilityKind kind, bool renovation) {
  db::Transaction transaction(connection);
  try {
    start_facility_project(transaction, kProgram, kYear, kind, renovation);
  } catch (const AppError& error) {
    return error.message();
  }
  transaction.commit();
  return "ok";
}

// An upgrade is priced by kind and target level and goes up one level; a renovation keeps its
// level. Build time varies by kind too: level 3 takes the stadium two years but the indoor
// facility one. Renovating a level 3 stadium costs 1,750,000, which is 35% of the 5,000,000 paid
// to reach that level in the first case.
TEST(StartFacilityProject, PricesAndTimesUpgradesAndRenovations) {
  struct Case {
    const char* kind_text;
    FacilityKind kind;
    std::int64_t level;
    bool renovation;
    std::int64_t cost, to_level, ready_year;
  } cases[] = {
      {"stadium", FacilityKind::Stadium, 2, false, 5'000'000, 3, kYear + 2},
      {"stadium", FacilityKind::Stadium, 1, false, 2'500'000, 2, kYear + 1},
      {"stadium", FacilityKind::Stadium, 0, false, 1'200'000, 1, kYear + 1},
      {"indoor", FacilityKind::Indoor, 2, false, 3'000'000, 3, kYear + 1},
      {"indoor", FacilityKind::Indoor, 3, false, 6'000'000, 4, kYear + 2},
      {"stadium", FacilityKind::Stadium, 3, true, 1'750'000, 3, kYear + 1},
      {"clubhouse", FacilityKind::Clubhouse, 5, true, 2'625'000, 5, kYear + 1},
  };
  for (const auto& c : cases) {
    // A new save for each case keeps one facility and one project in the tables, so the queries
    // below can do without a WHERE clause.
    auto connection = test::make_budget_save();
    // The 100 already booked shows that the cost is added to the year's projects line instead of
    // replacing it. Last year's books are there to prove that the year is matched.
    test::LeagueBuilder(connection)
        .add(Facility{kProgram, c.kind_text, c.level, 2001})
        .add(Budget{.program_id = kProgram, .year = kYear, .projects = 100})
        .add(Budget{.program_id = kProgram, .year = kYear - 1});
    test::set_reserves(connection, kProgram, 30'000'000);

    // ASSERT rather than EXPECT, because the checks below need the project row that a successful
    // start leaves.
    ASSERT_EQ(start(connection, c.kind, c.renovation), "ok") << c.kind_text << " " << c.level;
    auto row = connection.prepare(
        "SELECT kind, to_level, cost, started_year, ready_year, done, renovation FROM projects");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.column_text(0), c.kind_text);
    EXPECT_EQ(row.column_int(1), c.to_level);
    EXPECT_EQ(row.column_int(2), c.cost);
    EXPECT_EQ(row.column_int(3), kYear);
    EXPECT_EQ(row.column_int(4), c.ready_year) << c.kind_text << " " << c.level;
    EXPECT_EQ(row.column_int(5), 0);
    EXPECT_EQ(row.column_int(6), c.renovation ? 1 : 0);
    EXPECT_FALSE(row.step());

    // The full price is paid at the start, even for a two-year build: the first case leaves
    // 25,000,000 in reserves and 5,000,100 in the books.
    EXPECT_EQ(connection.query_int("SELECT reserves FROM programs WHERE id = 1"),
              30'000'000 - c.cost);
    EXPECT_EQ(connection.query_int("SELECT projects FROM budgets WHERE year = 2030"), 100 + c.cost);
    EXPECT_EQ(connection.query_int("SELECT projects FROM budgets WHERE year = 2029"), 0);
    EXPECT_EQ(connection.query_int("SELECT level FROM facilities"), c.level)
        << "the facility changes only at the rollover";
    EXPECT_EQ(connection.query_int("SELECT reserves FROM programs WHERE id = 2"), 0);
  }
}

// Several cases break more than one rule at once, and the answer shows which is tested first: the
// level limits, then a project under way, then the money. Changing that order in the code changes
// the message the player sees.
TEST(StartFacilityProject, RefusesInItsOrderAndWritesNothing) {
  struct Case {
    const char* label;
    std::int64_t level;
    bool open_project;
    bool renovation;
    std::int64_t reserves;
    const char* answer;
  } cases[] = {
      {"renovating level 0 under construction", 0, true, true, 0, "there's nothing to renovate"},
      {"upgrading level 5 under construction", 5, true, false, 0, "already at the top level"},
      {"upgrading under construction without money", 2, true, false, 0,
       "already under construction"},
      {"renovating under construction", 2, true, true, 10'000'000, "already under construction"},
      {"one unit short", 2, false, false, 2'399'999, "not enough in reserves"},
      {"exactly enough", 2, false, false, 2'400'000, "ok"},
      {"renovation exactly enough", 2, false, true, 420'000, "ok"},
  };
  for (const auto& c : cases) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder builder(connection);
    builder.add(Facility{kProgram, "clubhouse", c.level, 2001});
    // Added before the two harmless projects, which every case has; this one makes the difference
    // between blocked and free.
    if (c.open_project) builder.add(Project{.kind = "clubhouse", .to_level = 3});
    // A finished project and another kind's open one do not block.
    builder.add(Project{.kind = "clubhouse", .ready_year = 2020, .done = true});
    builder.add(Project{.kind = "field"});
    test::set_reserves(connection, kProgram, c.reserves);

    EXPECT_EQ(start(connection, FacilityKind::Clubhouse, c.renovation), c.answer) << c.label;
    if (std::string(c.answer) != "ok") {
      // The rows put in by the setup are still the only ones: three with the open clubhouse
      // project, two without it.
      EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM projects"), c.open_project ? 3 : 2);
      EXPECT_EQ(connection.query_int("SELECT reserves FROM programs WHERE id = 1"), c.reserves);
    } else {
      // Reserves equal to the price are enough and fall to exactly 0; 2,399,999 against a price of
      // 2,400,000 is refused.
      EXPECT_EQ(connection.query_int("SELECT reserves FROM programs WHERE id = 1"), 0) << c.label;
    }
  }
}

// A missing facility row counts as level 0, so a renovation is refused while an upgrade to level 1
// goes ahead for 250,000. The third call still has 750,000 to spend, which leaves the project just
// committed as the reason for its refusal.
TEST(StartFacilityProject, AProgramWithoutFacilityRowsBuildsFromLevelZero) {
  auto connection = test::make_budget_save();
  test::set_reserves(connection, kProgram, 1'000'000);
  EXPECT_EQ(start(connection, FacilityKind::Field, true), "there's nothing to renovate");
  EXPECT_EQ(start(connection, FacilityKind::Field, false), "ok");
  EXPECT_EQ(connection.query_int("SELECT cost FROM projects"), 250'000);
  EXPECT_EQ(start(connection, FacilityKind::Field, false), "already under construction");
}

// Granting a wish adds 15 enthusiasm with a cap of 100, so 50 becomes 65 and 90 becomes 100. The
// old wish moves to met_wish with the year, and a new wish takes its place. Boosters with another
// wish, another program or no program stay as they were.
TEST(StartFacilityProject, MeetsTheWishOfBoostersWhoAskedForThatProject) {
  // An upgrade and a renovation both satisfy a "project:" wish, so both must give the same rows.
  for (bool renovation : {false, true}) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder(connection)
        .add(Facility{kProgram, "stadium", 3, 2001})
        .add({Booster{.id = 1, .enthusiasm = 90, .wish = "project:stadium"},
              Booster{.id = 2, .enthusiasm = 50, .wish = "project:stadium"},
              Booster{.id = 3, .enthusiasm = 50, .wish = "project:field"},
              Booster{.id = 4, .program_id = 2, .enthusiasm = 50, .wish = "project:stadium"},
              Booster{.id = 5, .program_id = std::nullopt, .wish = "project:stadium"}});
    test::set_reserves(connection, kProgram, 20'000'000);
    ASSERT_EQ(start(connection, FacilityKind::Stadium, renovation), "ok");

    auto rows = connection.prepare(
        "SELECT id, enthusiasm, wish, met_wish, met_year FROM boosters ORDER BY id");
    // Listed in booster id order, matching the ORDER BY above; nullopt stands for a column that is
    // still NULL.
    struct Expected {
      std::int64_t enthusiasm;
      const char* wish;
      std::optional<std::string> met_wish;
      std::optional<std::int64_t> met_year;
    } expected[] = {
        {100, "postseason", "project:stadium", kYear},
        {65, "postseason", "project:stadium", kYear},
        {50, "project:field", std::nullopt, std::nullopt},
        {50, "project:stadium", std::nullopt, std::nullopt},
        {60, "project:stadium", std::nullopt, std::nullopt},
    };
    for (const auto& e : expected) {
      ASSERT_TRUE(rows.step());
      EXPECT_EQ(rows.column_int(1), e.enthusiasm) << "booster " << rows.column_int(0);
      EXPECT_EQ(rows.column_text(2), e.wish) << "booster " << rows.column_int(0);
      EXPECT_EQ(rows.column_optional_text(3), e.met_wish);
      EXPECT_EQ(rows.column_optional_int(4), e.met_year);
    }
  }
}

TEST(StartFacilityProject, AFailureAfterTheFirstWriteLeavesNothingOnceTheCallerRollsBack) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add(Facility{kProgram, "stadium", 1, 2001})
      .add(Budget{.program_id = kProgram, .year = kYear})
      .add(Booster{.wish = "project:stadium"});
  // More than the 2,500,000 that a stadium upgrade from level 1 costs, so the call gets past the
  // money check and reaches its writes.
  test::set_reserves(connection, kProgram, 9'000'000);
  // The last write fails: the project row, the reserves and the books were already written.
  connection.exec(
      "CREATE TEMP TRIGGER fail_wish BEFORE UPDATE ON boosters BEGIN SELECT RAISE(ABORT, "
      "'disk full'); END");

  // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open with the
  // earlier writes in it. They disappear because start returns without committing.
  const std::string answer = start(connection, FacilityKind::Stadium, false);
  EXPECT_EQ(answer, "database error: disk full");
  EXPECT_EQ(connection.query_int("SELECT COUNT(*) FROM projects"), 0);
  EXPECT_EQ(connection.query_int("SELECT reserves FROM programs WHERE id = 1"), 9'000'000);
  EXPECT_EQ(connection.query_int("SELECT projects FROM budgets"), 0);
}

}  // namespace
}  // namespace app::budget
