// Values kept with a connection: built once while nothing changes, built again after a write,
// and kept through a write that only stores a memo of what is derived from the save.
#include "app/db/kept_value.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/db/memo_write.hpp"
#include "app/db/write_stamp.hpp"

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

}  // namespace
}  // namespace app::db
