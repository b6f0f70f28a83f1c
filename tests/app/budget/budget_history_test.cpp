/*
 * Checks two reads of the budget store against an in-memory save: a program's yearly books and the
 * exit fee it owes in a given year. Each test writes its own rows, including some that must be
 * left out, and then compares the results.
 */
#include <gtest/gtest.h>

#include "app/budget/budget_store.hpp"
#include "app/budget/exit_fee.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using test::kYear;

TEST(LoadBudgetHistory, ReadsEveryLineOldestFirst) {
  auto connection = test::make_budget_save();
  engine::finance::BudgetLines lines;
  std::int64_t value = 1;
  // Every line gets its own value, from 1,000 for conference to 20,000 for ticket_price, so two
  // swapped columns would show up in the comparison.
  for (auto* member :
       {&lines.conference,   &lines.tickets,     &lines.postseason, &lines.boosters,
        &lines.donors,       &lines.camps,       &lines.university, &lines.salaries,
        &lines.scholarships, &lines.upkeep,      &lines.travel,     &lines.operations,
        &lines.exit_fee,     &lines.development, &lines.recruiting, &lines.projects,
        &lines.home_games,   &lines.demand,      &lines.fans,       &lines.ticket_price})
    *member = value++ * 1000;
  {
    db::Transaction transaction(connection);
    auto newer = lines;
    newer.year = kYear;
    auto older = lines;
    older.year = kYear - 2;
    older.conference = -5;
    // The newer year goes in first, so insertion order can't pass for the expected order by year.
    // Program 2's books for kYear must not appear in program 1's history.
    insert_books(transaction, 1, newer);
    insert_books(transaction, 1, older);
    insert_books(transaction, 2, newer);
    transaction.commit();
  }
  const auto history = load_budget_history(connection, 1);
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].year, kYear - 2);
  EXPECT_EQ(history[0].conference, -5);
  auto newer = lines;
  newer.year = kYear;
  EXPECT_EQ(history[1], newer);
  EXPECT_TRUE(load_budget_history(connection, 99).empty());
}

TEST(ExitFeeInstalment, ChargesAFifthInEachOfFiveYears) {
  auto connection = test::make_budget_save();
  connection.exec(
      "INSERT INTO conferences (id, name, abbrev) VALUES (2, 'East', 'E');"
      "INSERT INTO conference_invites (year, program_id, conference_id, from_conference_id, "
      "swap_id, exit_fee, status) VALUES "
      "(2030, 1, 2, 1, 2, 1000003, 'accepted'),"
      "(2032, 1, 1, 2, 2, 500000, 'accepted'),"
      "(2031, 1, 2, 1, 2, 9000000, 'declined'),"
      "(2030, 2, 2, 1, 1, 7000000, 'open');");
  // A fee of 1,000,003 gives 200,000 a year for 2030 to 2034, the remainder dropped, and one of
  // 500,000 gives 100,000 for 2032 to 2036. Where they overlap the instalments add up to 300,000.
  // The declined 9,000,000 would add 1,800,000 from 2031 if it counted.
  const struct {
    std::int64_t year, instalment;
  } cases[] = {{2029, 0},       {2030, 200'000}, {2031, 200'000}, {2032, 300'000},
               {2034, 300'000}, {2035, 100'000}, {2036, 100'000}, {2037, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(exit_fee_instalment(connection, 1, c.year), c.instalment) << c.year;
  EXPECT_EQ(exit_fee_instalment(connection, 2, 2030), 0) << "an open invite costs nothing";
}

}  // namespace
}  // namespace app::budget
