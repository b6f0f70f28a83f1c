/*
 * Checks the cache of prepared statements that a Connection keeps by SQL text. cached() lends a
 * statement out until the returned object is destroyed, and only then can the same text get it
 * again; a request made in the meantime gets another statement.
 */
#include <gtest/gtest.h>

#include "app/db/connection.hpp"

namespace app::db {
namespace {

Connection numbers() {
  Connection connection = Connection::open_memory();
  connection.exec("CREATE TABLE n (x INTEGER); INSERT INTO n VALUES (1), (2), (3);");
  return connection;
}

TEST(StatementCache, ReusesAStatementResetWithItsBindingsCleared) {
  Connection connection = numbers();
  const char* sql = "SELECT x FROM n WHERE x >= ?1 ORDER BY x";
  sqlite3_stmt* first_handle = nullptr;
  {
    auto statement = connection.cached(sql);
    first_handle = statement->handle();
    statement->bind(1, 2);
    ASSERT_TRUE(statement->step());  // left half-read on purpose
    EXPECT_EQ(statement->column_int(0), 2);
  }
  auto again = connection.cached(sql);
  // The inner scope has ended, so the statement is back in the cache and the same handle comes
  // out.
  EXPECT_EQ(again->handle(), first_handle);
  // Unbound, ?1 is NULL and matches nothing; a leftover cursor would yield 3.
  EXPECT_FALSE(again->step());
}

TEST(StatementCache, StatementsInUseAreNeverShared) {
  Connection connection = numbers();
  const char* sql = "SELECT x FROM n ORDER BY x";
  std::vector<std::int64_t> pairs;
  auto outer = connection.cached(sql);
  // With one shared statement the inner loop would move the outer cursor, and the nine pairs would
  // not come out.
  while (outer->step()) {
    auto inner = connection.cached(sql);
    while (inner->step()) pairs.push_back(outer->column_int(0) * 10 + inner->column_int(0));
  }
  EXPECT_EQ(pairs, (std::vector<std::int64_t>{11, 12, 13, 21, 22, 23, 31, 32, 33}));
}

TEST(StatementCache, KeepsAtMostItsCapacityAndSurvivesAMove) {
  Connection connection = numbers();
  for (int i = 0; i < 20; ++i) connection.cached("SELECT " + std::to_string(i))->run();
  EXPECT_EQ(connection.cached_count(), Connection::kStatementCacheCapacity);

  Connection moved = std::move(connection);
  {
    // The text run last is still cached, so borrowing it lowers the count by one until the scope
    // ends.
    auto held = moved.cached("SELECT 19");
    EXPECT_EQ(moved.cached_count(), Connection::kStatementCacheCapacity - 1);
  }
  EXPECT_EQ(moved.cached_count(), Connection::kStatementCacheCapacity);
  moved.flush_cache();
  EXPECT_EQ(moved.cached_count(), 0u);
}

}  // namespace
}  // namespace app::db
