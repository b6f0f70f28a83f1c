// Values kept with a connection: built once while nothing changes, built again after a write,
// and kept through a write that only stores a memo of what is derived from the save; those kept
// by their tables also through writes to other tables.
#include "app/db/kept_value.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/db/memo_write.hpp"
#include "app/db/write_stamp.hpp"
#include "tests/app/db/save_file_fixture.hpp"

namespace app::db {
namespace {

struct CountTag;

TEST(KeptValue, MemoWritesKeepTheValuesAndEveryOtherWriteDropsThem) {
  Connection connection = Connection::open_memory();
  connection.exec("CREATE TABLE memo (x INTEGER)");
  int builds = 0;
  auto value = [&] { return *kept_value<CountTag, int>(connection, 0, [&] { return ++builds; }); };
  EXPECT_EQ(value(), 1);
  EXPECT_EQ(value(), 1);

  const WriteStamp before = write_stamp(connection);
  write_keeping_values(connection, [&] { connection.exec("INSERT INTO memo VALUES (1)"); });
  EXPECT_EQ(value(), 1);
  EXPECT_EQ(write_stamp(connection), before);

  connection.exec("INSERT INTO memo VALUES (2)");
  EXPECT_EQ(value(), 2);

  // A memo write that fails half-way counts as a change.
  EXPECT_THROW(write_keeping_values(connection,
                                    [&] {
                                      connection.exec("INSERT INTO memo VALUES (3)");
                                      throw std::runtime_error("disk full");
                                    }),
               std::runtime_error);
  EXPECT_EQ(value(), 3);
  EXPECT_EQ(value(), 3);
}

TEST(KeptValue, AValueBuiltAroundAMemoWriteIsKept) {
  Connection connection = Connection::open_memory();
  connection.exec("CREATE TABLE memo (x INTEGER)");
  int builds = 0;
  auto value = [&] {
    return *kept_value<CountTag, int>(connection, 1, [&] {
      write_keeping_values(connection, [&] { connection.exec("INSERT INTO memo VALUES (1)"); });
      return ++builds;
    });
  };
  EXPECT_EQ(value(), 1);
  EXPECT_EQ(value(), 1);
}

struct TablesTag;

// A fresh in-memory save with a table the value reads (`watched`) and one it doesn't (`other`),
// and the value: how many times it was built.
struct TablesSave {
  Connection connection = Connection::open_memory();
  int builds = 0;

  TablesSave() {
    connection.exec(
        "CREATE TABLE watched (x INTEGER); CREATE TABLE other (y INTEGER); "
        "CREATE TABLE keyed (k INTEGER PRIMARY KEY, v INTEGER) WITHOUT ROWID; "
        "INSERT INTO watched VALUES (1), (2); INSERT INTO other VALUES (1); "
        "INSERT INTO keyed VALUES (1, 1)");
  }
  int value() {
    static constexpr std::string_view kTables[] = {"watched", "keyed"};
    return *kept_value_of_tables<TablesTag, int>(connection, kTables, 0, [&] { return ++builds; });
  }
};

TEST(KeptValueOfTables, DroppedByWritesToItsTablesAndTheSchemaOnly) {
  struct Case {
    const char* write;
    bool drops;
  };
  const Case cases[] = {
      {"INSERT INTO watched VALUES (3)", true},
      {"UPDATE watched SET x = x + 1 WHERE x = 2", true},
      {"DELETE FROM watched WHERE x = 1", true},
      {"DELETE FROM watched", true},  // a whole table, which SQLite may truncate
      {"UPDATE keyed SET v = 2", true},
      {"INSERT OR REPLACE INTO keyed VALUES (1, 3)", true},
      {"BEGIN; INSERT INTO watched VALUES (4); ROLLBACK", true},
      {"CREATE INDEX other_y ON other (y)", true},
      {"INSERT INTO other VALUES (2)", false},
      {"UPDATE other SET y = 5", false},
      {"DELETE FROM other WHERE y = 1", false},
      {"UPDATE watched SET x = 9 WHERE x = 100", false},  // no row matches
  };
  for (const Case& c : cases) {
    TablesSave save;
    EXPECT_EQ(save.value(), 1);
    EXPECT_EQ(save.value(), 1);
    save.connection.exec(c.write);
    EXPECT_EQ(save.value(), c.drops ? 2 : 1) << c.write;
    EXPECT_EQ(save.value(), c.drops ? 2 : 1) << c.write;
  }
}

TEST(KeptValueOfTables, NotKeptWhenBuiltInsideATransaction) {
  TablesSave save;
  save.connection.exec("BEGIN");
  EXPECT_EQ(save.value(), 1);
  EXPECT_EQ(save.value(), 2);
  save.connection.exec("COMMIT");
  EXPECT_EQ(save.value(), 3);
  EXPECT_EQ(save.value(), 3);
}

TEST(KeptValueOfTables, DroppedWhenAnotherConnectionCommits) {
  testing::TempDir dir;
  const std::string path = dir.file("shared.sqlite");
  Connection reader = Connection::open(path);
  reader.exec("CREATE TABLE other (y INTEGER)");
  Connection writer = Connection::open(path);
  int builds = 0;
  auto value = [&] {
    static constexpr std::string_view kTables[] = {"watched"};
    return *kept_value_of_tables<TablesTag, int>(reader, kTables, 0, [&] { return ++builds; });
  };
  EXPECT_EQ(value(), 1);
  EXPECT_EQ(value(), 1);
  writer.exec("INSERT INTO other VALUES (1)");
  EXPECT_EQ(value(), 2);
}

}  // namespace
}  // namespace app::db
