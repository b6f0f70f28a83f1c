/*
 * Checks how a program's yearly split between development and recruiting is rewritten against its
 * reserves. Each case starts from a new save, applies a split inside a transaction and reads the
 * reserves and the split back through the same connection. Refusals are compared by their message,
 * together with the money and the split they must leave alone.
 */
#include "app/budget/allocation.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/budget/budget_store.hpp"
#include "app/error.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using test::kYear;
using test::league::Budget;

constexpr std::int64_t kProgram = 1;
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

// Gives each attempt its own transaction. A refusal returns before the commit, so the transaction
// rolls back as it goes out of scope and the caller then reads the state from before the attempt.
std::string allocate(db::Connection& connection, std::int64_t development,
                     std::int64_t recruiting) {
  db::Transaction transaction(connection);
  try {
    apply_allocation(transaction, kProgram, kYear, development, recruiting);
  } catch (const AppError& error) {
    return error.message();
  }
  transaction.commit();
  return "ok";
}

TEST(ApplyAllocation, ChargesOrRefundsTheChangeOfTheTotal) {
  // The stored total is 500,000 in each case. 350,000 + 250,000 costs 100,000 more and empties the
  // reserves, and one more is refused. In debt, even an increase of 1 is refused, while 450,000
  // pays 50,000 back.
  const struct {
    std::int64_t reserves, development, recruiting;
    std::string answer;
    std::int64_t reserves_after;
  } cases[] = {
      {100'000, 350'000, 250'000, "ok", 0},  // an increase equal to the reserves
      {100'000, 350'001, 250'000, "not enough in reserves", 100'000},
      {100'000, 100'000, 100'000, "ok", 400'000},  // lowered by 300,000
      {-50'000, 300'000, 200'000, "ok", -50'000},  // unchanged total, even in debt
      {-50'000, 200'000, 250'000, "ok", 0},        // a smaller total in debt
      {-50'000, 300'001, 200'000, "not enough in reserves", -50'000},
      {100'000, -1, 0, "amounts can't be negative", 100'000},
      {100'000, 0, -1, "amounts can't be negative", 100'000},
      // The increase does not fit in 64 bits: no reserves can pay it.
      {kMax, kMax, kMax, "not enough in reserves", kMax},
  };
  for (const auto& c : cases) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder(connection)
        .add(Budget{
            .program_id = kProgram, .year = kYear, .development = 300'000, .recruiting = 200'000})
        .add(Budget{.program_id = kProgram, .year = kYear - 1, .development = 7});
    test::set_reserves(connection, kProgram, c.reserves);
    EXPECT_EQ(allocate(connection, c.development, c.recruiting), c.answer)
        << c.development << " " << c.recruiting;
    EXPECT_EQ(load_reserves(connection, kProgram), c.reserves_after)
        << c.development << " " << c.recruiting;
    // After a refusal the split must still be the one the setup stored.
    const BudgetSplit expected =
        c.answer == "ok" ? BudgetSplit{c.development, c.recruiting} : BudgetSplit{300'000, 200'000};
    EXPECT_EQ(load_allocation(connection, kProgram, kYear), expected);
    EXPECT_EQ(load_allocation(connection, kProgram, kYear - 1), (BudgetSplit{7, 0}))
        << "other years are untouched";
  }
}

// A budget row for the year before doesn't count as open books, and ample reserves rule out the
// other refusal.
TEST(ApplyAllocation, NeedsOpenBooks) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection).add(Budget{.program_id = kProgram, .year = kYear - 1});
  test::set_reserves(connection, kProgram, 1'000'000);
  EXPECT_EQ(allocate(connection, 1, 1), "the books aren't open");
  EXPECT_EQ(load_reserves(connection, kProgram), 1'000'000);
}

TEST(ApplyAllocation, WritesOnlyInsideTheCallersTransaction) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection).add(Budget{.program_id = kProgram, .year = kYear});
  test::set_reserves(connection, kProgram, 1'000'000);
  {
    db::Transaction transaction(connection);
    // The row starts at 0 and 0, so the whole 500,000 is charged. The same connection sees the
    // change before any commit.
    apply_allocation(transaction, kProgram, kYear, 300'000, 200'000);
    EXPECT_EQ(load_reserves(connection, kProgram), 500'000);
  }  // rolled back
  EXPECT_EQ(load_reserves(connection, kProgram), 1'000'000);
  EXPECT_EQ(load_allocation(connection, kProgram, kYear), (BudgetSplit{0, 0}));
}

}  // namespace
}  // namespace app::budget
