/*
 * Runs prepared statements over a small in-memory table through the row readers, which turn
 * results into integers, triples, pairs or an id-to-text map. The readers must keep the order of
 * the statement, let a later duplicate key win, and throw on a value of the wrong type. Each test
 * gets a fresh connection and table from the fixture and selects the columns it needs.
 */
#include "app/db/rows.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"

namespace app::db {
namespace {

class RowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Columns a, b and c have no declared type, so SQLite stores each value as given: '7' stays
    // text. The id 3 appears twice on purpose, and seq fixes the row order.
    connection.exec(
        "CREATE TABLE t (a, b, c, seq INTEGER);"
        "INSERT INTO t VALUES (3, 30, 300, 1), (1, 10, 100, 2), (3, 31, 301, 3);");
  }
  Connection connection = Connection::open_memory();
};

TEST_F(RowsTest, CollectsIntegersInRowOrder) {
  auto statement = connection.prepare("SELECT a FROM t ORDER BY seq");
  EXPECT_EQ(collect_i64_rows(statement), (std::vector<std::int64_t>{3, 1, 3}));

  auto triples = connection.prepare("SELECT a, b, c FROM t ORDER BY seq DESC");
  auto rows = query_int_triples(triples);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::array<std::int64_t, 3>{3, 31, 301}));
  EXPECT_EQ(rows[2], (std::array<std::int64_t, 3>{3, 30, 300}));

  auto pairs = connection.prepare("SELECT b, c FROM t ORDER BY seq");
  // Each call takes one more row from the same statement; after the third row the result is empty.
  EXPECT_EQ(next_id_pair_row(pairs), (std::pair<std::int64_t, std::int64_t>{30, 300}));
  EXPECT_TRUE(next_id_pair_row(pairs));
  EXPECT_TRUE(next_id_pair_row(pairs));
  EXPECT_EQ(next_id_pair_row(pairs), std::nullopt);
}

TEST_F(RowsTest, LaterRowReplacesEarlierInIdTextMap) {
  connection.exec(
      "UPDATE t SET b = 'first' WHERE seq = 1; UPDATE t SET b = 'later' WHERE seq = 3;"
      "UPDATE t SET b = 'one' WHERE seq = 2;");
  auto statement = connection.prepare("SELECT a, b FROM t ORDER BY seq");
  auto map = load_id_text_map(statement);
  EXPECT_EQ(map, (std::map<std::int64_t, std::string>{{1, "one"}, {3, "later"}}));
}

// A value of the wrong type must fail rather than read as 0 or as text.
TEST_F(RowsTest, RefusesValuesOfTheWrongType) {
  struct Case {
    const char* value;
    bool as_int_fails;
    bool as_text_fails;
  };
  const Case cases[] = {{"NULL", true, true},
                        {"2.5", true, true},
                        {"'7'", true, false},
                        {"7", false, true},
                        {"x'00'", true, true}};
  for (const auto& c : cases) {
    // The value is pasted in as an SQL literal, so its quoting decides the stored type. Column c
    // always holds 1, a valid integer.
    connection.exec(std::string("DELETE FROM t; INSERT INTO t VALUES (") + c.value + ", " +
                    c.value + ", 1, 1);");
    auto ints = connection.prepare("SELECT a FROM t");
    bool int_failed = false;
    try {
      collect_i64_rows(ints);
    } catch (const AppError& error) {
      int_failed = true;
      EXPECT_EQ(error.kind(), AppError::Kind::Damaged);
      EXPECT_EQ(error.message(), "save file is damaged: column 0 (a) is not an integer");
    }
    EXPECT_EQ(int_failed, c.as_int_fails) << c.value;

    // The doubtful value comes third, after two good ones, so checking only the first column would
    // not be enough.
    auto triples = connection.prepare("SELECT c, c, a FROM t");
    EXPECT_EQ(c.as_int_fails, [&] {
      try {
        query_int_triples(triples);
        return false;
      } catch (const AppError&) {
        return true;
      }
    }()) << c.value;

    // The key is always valid here, so only the text column can cause a failure.
    auto texts = connection.prepare("SELECT c, b FROM t");
    EXPECT_EQ(c.as_text_fails, [&] {
      try {
        load_id_text_map(texts);
        return false;
      } catch (const AppError&) {
        return true;
      }
    }()) << c.value;
  }
}

}  // namespace
}  // namespace app::db
