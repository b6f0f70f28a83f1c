/*
 * Checks how coaches are written to a save. Each test inserts through a transaction on a fixture
 * save's connection, then reads the coaches table back over that same connection. One test covers
 * a coach on a staff and one with no program, the other a program id that names nothing.
 */
#include "app/world/coaches_store.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

using engine::world::CoachRole;
using engine::world::GeneratedCoach;

class InsertCoach : public ::testing::Test {
 protected:
  std::int64_t coaches() { return connection_.query_int("SELECT COUNT(*) FROM coaches"); }

  test::ScopedDataDir data_;
  // Must stay declared after data_, whose path it needs: members are built in this order and
  // destroyed in reverse, so the connection closes before data_ goes.
  db::Connection connection_ = test::make_fixture_save(data_.data() / "saves" / "c.sqlite");
};

TEST_F(InsertCoach, StoresTheCoachWithItsRoleDebutAndOrigin) {
  {
    db::Transaction transaction(connection_);
    world::insert_coach(transaction, 10, {"Ada", "Moss", 61, 55, 48, CoachRole::Head}, 2027, true);
    world::insert_coach(transaction, std::nullopt,
                        {"Bo", "Finch", 40, 41, 42, CoachRole::Assistant}, 2029, false);
    transaction.commit();
  }
  auto rows = connection_.prepare(
      "SELECT program_id, first_name, last_name, role, recruiting, scouting, development, debut, "
      "original, salary, retired, points, hired_year IS NULL FROM coaches ORDER BY id");
  ASSERT_TRUE(rows.step());
  EXPECT_EQ(rows.column_int(0), 10);
  EXPECT_EQ(rows.column_text(1), "Ada");
  EXPECT_EQ(rows.column_text(2), "Moss");
  EXPECT_EQ(rows.column_text(3), "head");
  EXPECT_EQ(rows.column_int(4), 61);
  EXPECT_EQ(rows.column_int(5), 55);
  EXPECT_EQ(rows.column_int(6), 48);
  EXPECT_EQ(rows.column_int(7), 2027);
  EXPECT_EQ(rows.column_int(8), 1);
  ASSERT_TRUE(rows.step());
  EXPECT_TRUE(rows.is_null(0));
  EXPECT_EQ(rows.column_text(3), "assistant");
  EXPECT_EQ(rows.column_int(7), 2029);
  EXPECT_EQ(rows.column_int(8), 0);
  // Salary, retired and points come out as 0 although the insert was given none of them.
  for (int column : {9, 10, 11}) EXPECT_EQ(rows.column_int(column), 0) << column;
  EXPECT_EQ(rows.column_int(12), 1);
  EXPECT_FALSE(rows.step());
}

TEST_F(InsertCoach, AnUnknownProgramStoresNothing) {
  db::Transaction transaction(connection_);
  EXPECT_THROW(world::insert_coach(transaction, 999, {"Cy", "Dunn", 50, 50, 50, CoachRole::Head},
                                   2027, true),
               AppError);
  // Read while the transaction is still open, so a row left by the failed insert would show here,
  // before a rollback could hide it.
  EXPECT_EQ(coaches(), 0);
}

}  // namespace
}  // namespace app
