/*
 * Checks the yearly step in which programs release and hire assistant coaches. Tests fill the
 * staffs with assistant, give programs a profit or loss with add_books, run the step in a
 * transaction and look at who works where afterwards. Programs act one after another on the same
 * pool of free coaches, so a coach let go by one can be hired by a later one. The last test uses
 * money_snapshot to show that a failed step leaves the save as it was.
 */
#include "app/budget/staff_market_step.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/error.hpp"
#include "engine/finance/coach_ratings.hpp"
#include "tests/app/budget/budget_save.hpp"
#include "tests/app/budget/money_snapshot.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::budget {
namespace {

using test::kYear;
using namespace test::league;

// Books of the year whose margin is `margin`: the university line alone.
void add_books(db::Connection& connection, Id program, std::int64_t margin) {
  test::LeagueBuilder(connection).add(Budget{.program_id = program, .year = kYear});
  // The large development amount must stay out of the margin. Counted as income it would turn a
  // margin of -1 into a profit, and counted as a cost it would turn 10,000,000 into a loss.
  auto update = connection.prepare(
      "UPDATE budgets SET university = ?2, development = 99999999 WHERE program_id = ?1");
  update.bind_all(program, margin);
  update.run();
}

// Gives all three ratings the same value, so a coach's sum is three times his rating: 50 makes 150
// and 60 makes 180.
Coach assistant(Id id, std::optional<Id> program, std::int64_t rating, std::int64_t salary) {
  return Coach{.id = id,
               .program_id = program,
               .role = "assistant",
               .recruiting = rating,
               .scouting = rating,
               .development = rating,
               .salary = salary};
}

// A player of nullopt means that no program is exempt as the player's own.
void run_step(db::Connection& connection, std::optional<std::int64_t> player) {
  db::Transaction transaction(connection);
  staff_market_step(transaction, {.seed = 42,
                                  .year = kYear,
                                  .phase = engine::Phase::ProgramInvestment,
                                  .user_program_id = player});
  transaction.commit();
}

// One tuple of id, program and salary per coach in id order; nullopt as the program marks a free
// coach.
std::vector<std::tuple<std::int64_t, std::optional<std::int64_t>, std::int64_t>> coaches(
    db::Connection& connection) {
  return test::rows_of<std::int64_t, std::optional<std::int64_t>, std::int64_t>(
      connection, "SELECT id, program_id, salary FROM coaches ORDER BY id");
}

// Programs 1 and 2 of the money save, plus 3 (builder) and 4 (no books).
db::Connection market_save() {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add(Program{.id = 3, .conference_id = 1})
      .add(Program{.id = 4, .conference_id = 1});
  connection.exec("UPDATE programs SET persona = 'builder' WHERE id = 3");
  return connection;
}

// The order of programs decides the result: coach 21 becomes free during program 2's turn, in time
// for program 3. The money available is a share of the margin that differs by persona, 10% of
// 10,000,000 for program 2 and 15% of 1,000,000 for program 3.
TEST(StaffMarketStep, ACoachReleasedByOneProgramJoinsALaterOne) {
  auto connection = market_save();
  test::LeagueBuilder builder(connection);
  // Program 2 (frugal, 3 assistants, money 1,000,000) swaps coach 21 (sum 150) for coach 90
  // (sum 180); program 3 (builder, 3 assistants, money 150,000) then hires coach 21.
  builder.add({assistant(21, 2, 50, 70'000), assistant(22, 2, 60, 70'000),
               assistant(23, 2, 60, 70'000), assistant(31, 3, 70, 70'000),
               assistant(32, 3, 70, 70'000), assistant(33, 3, 70, 70'000),
               assistant(90, std::nullopt, 60, 0)});
  add_books(connection, 2, 10'000'000);
  add_books(connection, 3, 1'000'000);

  run_step(connection, std::nullopt);

  // Hired coaches are paid their asking salary, whatever was stored before: coach 21 had 70,000
  // and coach 90 had 0. Computing it with the engine's function keeps the test valid if the salary
  // scale changes.
  const std::int64_t ask_50 = engine::finance::asking_salary(50, 50, 50);
  const std::int64_t ask_60 = engine::finance::asking_salary(60, 60, 60);
  using Row = std::tuple<std::int64_t, std::optional<std::int64_t>, std::int64_t>;
  EXPECT_EQ(coaches(connection), (std::vector<Row>{{21, 3, ask_50},
                                                   {22, 2, 70'000},
                                                   {23, 2, 70'000},
                                                   {31, 3, 70'000},
                                                   {32, 3, 70'000},
                                                   {33, 3, 70'000},
                                                   {90, 2, ask_60}}));
}

// The same swap as above but without books for program 3. Coach 21 is free again after program 2's
// turn, and his old employer must not take him back.
TEST(StaffMarketStep, AReleasedCoachDoesNotReturnToHisProgram) {
  auto connection = market_save();
  test::LeagueBuilder builder(connection);
  // Program 2 swaps coach 21 for coach 90; no later program wants 21, so he stays free.
  builder.add({assistant(21, 2, 50, 70'000), assistant(22, 2, 60, 70'000),
               assistant(23, 2, 60, 70'000), assistant(90, std::nullopt, 60, 0)});
  add_books(connection, 2, 10'000'000);
  run_step(connection, std::nullopt);
  // Sorted by id, so rows[0] is coach 21 and rows[3] is coach 90.
  const auto rows = coaches(connection);
  EXPECT_EQ(std::get<1>(rows[0]), std::nullopt) << "coach 21 stays free";
  EXPECT_EQ(std::get<2>(rows[0]), 70'000) << "his stored salary waits for a new hire";
  EXPECT_EQ(std::get<1>(rows[3]), 2) << "coach 90 joined";
}

TEST(StaffMarketStep, LeavesThePlayerAndProgramsWithoutBooksAlone) {
  auto connection = market_save();
  test::LeagueBuilder builder(connection);
  // Salaries rise with the id in these three staffs, so the best paid are the highest ids; in
  // program 2 those are coach 24 at 24,000 and coach 25 at 25,000.
  for (Id id = 11; id <= 15; ++id) builder.add(assistant(id, 1, 50, id * 10'000));
  for (Id id = 41; id <= 45; ++id) builder.add(assistant(id, 4, 50, id * 10'000));
  for (Id id = 21; id <= 25; ++id) builder.add(assistant(id, 2, 50, id * 1'000));
  builder.add(assistant(90, std::nullopt, 90, 0));
  // Program 1 has the same loss as program 2, so being the player's program is what spares it.
  add_books(connection, 1, -1);
  add_books(connection, 2, -1);

  run_step(connection, 1);

  const auto rows = test::rows_of<std::int64_t>(
      connection, "SELECT id FROM coaches WHERE program_id IS NULL ORDER BY id");
  // Program 2's loss releases its two best paid; programs 1 (the player's) and 4 (no books)
  // keep all five, and nobody hires coach 90.
  EXPECT_EQ(rows, (std::vector<std::tuple<std::int64_t>>{{24}, {25}, {90}}));
}

// The trigger fires for coach 90 alone, so the release of coach 21 goes through first and there is
// a real change to undo.
TEST(StaffMarketStep, AFailureLeavesTheStaffsUnchanged) {
  auto connection = market_save();
  test::LeagueBuilder builder(connection);
  builder.add({assistant(21, 2, 50, 70'000), assistant(22, 2, 60, 70'000),
               assistant(23, 2, 60, 70'000), assistant(90, std::nullopt, 60, 0)});
  add_books(connection, 2, 10'000'000);
  // The hire of coach 90 fails after coach 21 was released.
  connection.exec(
      "CREATE TRIGGER refuse_hire BEFORE UPDATE ON coaches WHEN NEW.id = 90 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const std::string before = test::money_snapshot(connection);
  {
    // The inner scope ends the transaction without a commit, which rolls it back before the second
    // snapshot is taken.
    db::Transaction transaction(connection);
    EXPECT_THROW(staff_market_step(transaction, {.seed = 1, .year = kYear}), AppError);
  }
  EXPECT_EQ(test::money_snapshot(connection), before);
}

}  // namespace
}  // namespace app::budget
