// Replies kept written: the value's text, written once while nothing changes and again after a
// write; a value that can't be written is refused, not kept.
#include "app/dispatch/kept_reply.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"

namespace app::dispatch {
namespace {

struct RowsTag;

TEST(KeptReply, TheTextOfTheValueUntilAWriteAndAnUnwritableValueRefused) {
  db::Connection connection = db::Connection::open_memory();
  connection.exec("CREATE TABLE rows (name TEXT)");
  int builds = 0;
  const auto reply = [&] {
    return kept_reply<RowsTag>(connection, 0, [&] {
      ++builds;
      Json names = Json::array();
      auto query = connection.prepare("SELECT name FROM rows ORDER BY rowid");
      // The stored bytes as they are: text a save's readers hand out is made valid first.
      while (query.step()) names.push_back(query.column_bytes(0));
      return Json{{"names", names}, {"ratio", 0.5}};
    });
  };
  const Answered first = reply();
  ASSERT_TRUE(first.text);
  EXPECT_TRUE(first.value.is_null());
  EXPECT_EQ(*first.text, R"({"names":[],"ratio":0.5})");
  EXPECT_EQ(reply().text, first.text);
  EXPECT_EQ(builds, 1);

  connection.exec("INSERT INTO rows VALUES ('Ames')");
  EXPECT_EQ(*reply().text, R"({"names":["Ames"],"ratio":0.5})");
  EXPECT_EQ(builds, 2);

  connection.exec("INSERT INTO rows VALUES (CAST(X'FF' AS TEXT))");
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      reply();
      ADD_FAILURE() << "an unwritable value was answered";
    } catch (const AppError& error) {
      EXPECT_EQ(error.message(), "a reply holds text that isn't valid UTF-8");
    }
  }
  EXPECT_EQ(builds, 4);  // nothing kept from a refusal
}

}  // namespace
}  // namespace app::dispatch
