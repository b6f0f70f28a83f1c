// Which log a -wal set aside is, said in the logged reason even when the save it would leave is
// damaged, and a copy's log written over pages laid out otherwise is judged like any copy's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/db/open_save_db.hpp"
#include "tests/app/save/foreign_companions_fixture.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::commit;
using test::ForeignCompanions;
using test::kFill;

// The save `id` as it opens after `wal_of` wrote the -wal put beside it: it reads `mine` and
// keeps the log aside, and the app's log says why.
class ForeignLogKinds : public ForeignCompanions {
 protected:
  void expect_set_aside(const std::string& id, const std::string& mine, const std::string& reason) {
    const fs::path wal = save(id).string() + "-wal";
    const auto foreign = platform::read_text_file(wal);
    ASSERT_TRUE(foreign);
    dispatch::Reply opened = run("open_save", {{"id", id}});
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(open_save_text(), mine + "\nok\n");
    EXPECT_TRUE(platform::read_text_file(wal.string() + ".set-aside") == foreign);
    EXPECT_NE(log().find("set aside " + wal.string() + " as " + wal.string() +
                         ".set-aside: " + reason + "\n"),
              std::string::npos)
        << log();
    ASSERT_TRUE(run("close_save").ok);
  }
};

// Commits `write` on the save at `from` with the game's connection and copies its -wal, still
// holding the commit, to `to`.
void copy_log_of(const fs::path& from, const std::string& write, const fs::path& to) {
  db::Connection connection = db::open_save_db(from.string());
  connection.exec("PRAGMA wal_autocheckpoint = 0");
  commit(connection, write);
  fs::copy_file(from.string() + "-wal", to);
}

// Commits `write` on the save at `path` with the game's connection and closes it, which copies the
// commit into the file.
void commit_closed(const fs::path& path, const std::string& write) {
  db::Connection connection = db::open_save_db(path.string());
  commit(connection, write);
}

constexpr const char* kFailsCheck = "the save it leaves fails the integrity check";

TEST_F(ForeignLogKinds, ALogLeavingADamagedSaveSaysWhoseItIs) {
  const std::string freed = "DELETE FROM filler; UPDATE game SET year = year + 1";
  // Another save's freed pages.
  make_played_save("mine", "Mine");
  make_played_save("other", "Other");
  commit_closed(save("other"), kFill);
  copy_log_of(save("other"), freed, save("mine").string() + "-wal");
  expect_set_aside("mine", "Mine", std::string("it belongs to another save, and ") + kFailsCheck);

  // Another copy's: it filled pages this save never had, then freed them.
  make_played_save("kept", "Kept");
  fs::copy_file(save("kept"), save("kept-copy"));
  commit_closed(save("kept-copy"), kFill);
  copy_log_of(save("kept-copy"), freed, save("kept").string() + "-wal");
  expect_set_aside("kept", "Kept",
                   std::string("it was written by another copy of this save, from a state this "
                               "file doesn't hold, and ") +
                       kFailsCheck);

  // The save's own older log: it filled pages that the save freed since and gave to a table
  // the log doesn't hold.
  make_played_save("moved", "Moved");
  commit_closed(save("moved"), "CREATE TABLE spare(x BLOB)");
  const fs::path older = save("moved").string() + ".older";
  {
    db::Connection connection = db::open_save_db(save("moved").string());
    connection.exec("PRAGMA wal_autocheckpoint = 0");
    commit(connection, kFill);
    fs::copy_file(save("moved").string() + "-wal", older);
    commit(connection, "DELETE FROM filler");
    commit(connection,
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
           " INSERT INTO spare SELECT randomblob(500) FROM n");
  }
  ASSERT_FALSE(fs::exists(save("moved").string() + "-wal"));
  fs::rename(older, save("moved").string() + "-wal");
  expect_set_aside("moved", "Moved",
                   std::string("it is an older log of this save, and ") + kFailsCheck);
}

// A copy rebuilt by a tool (a vacuum) lays its tables out anew, so the page where this save keeps
// its commit mark holds another table's rows in the copy's log. Played on from there, the copy's
// log still may not be replayed over a save that moved on.
TEST_F(ForeignLogKinds, ALogOfACopyLaidOutOtherwiseIsJudgedByTheMarkItHolds) {
  make_played_save("laid-out", "Mine");
  fs::copy_file(save("laid-out"), save("laid-out-copy"));
  {
    db::Connection connection = db::open_save_db(save("laid-out").string());
    commit(connection, "UPDATE game SET name = 'Mine, moved on'");
  }
  {
    auto mark_page = [](db::Connection& connection) {
      return connection.query_int("SELECT rootpage FROM sqlite_schema WHERE name = 'commit_mark'");
    };
    db::Connection connection = db::open_save_db(save("laid-out-copy").string());
    connection.exec("PRAGMA wal_autocheckpoint = 0");
    const std::int64_t before = mark_page(connection);
    connection.exec("VACUUM");
    ASSERT_NE(mark_page(connection), before) << "the vacuum moves the mark";
    for (const char* name : {"Copy 1", "Copy 2"})
      commit(connection, std::string("UPDATE game SET name = '") + name + "'");
    fs::copy_file(save("laid-out-copy").string() + "-wal", save("laid-out").string() + "-wal");
  }
  expect_set_aside("laid-out", "Mine, moved on",
                   "it was written by another copy of this save, from a state this file doesn't "
                   "hold, and replaying it would replace what this save holds with that copy's");
}

// The save's own log with one byte of its header's magic number or version damaged: its page
// size is still the save's, and its frames still carry the header's salts.
TEST_F(ForeignLogKinds, ALogWhoseHeaderIsDamagedIsSetAsideAsSuch) {
  struct Case {
    const char* what;
    std::size_t at;
    const char* reason;
  } cases[] = {
      {"the magic number", 1,
       "the log's header is damaged: its magic number is not a log's, so SQLite would replay none "
       "of its 2 frames"},
      {"the version", 7,
       "the log's header is damaged: its version is not a log's, so SQLite would replay none of "
       "its 2 frames"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = "header-" + std::to_string(++n);
    make_played_save(id, "Mine");
    test::kill_game_in(id, [](db::Connection& connection) {
      connection.exec("UPDATE game SET name = 'One'");
      connection.exec("UPDATE game SET name = 'Two'");
    });
    const fs::path wal = save(id).string() + "-wal";
    std::string bytes = platform::read_text_file(wal).value_or("");
    ASSERT_EQ(bytes.size(), test::frame_at(3)) << "one frame a change";
    bytes[c.at] ^= 0x04;
    test::write_file(wal, bytes);
    expect_set_aside(id, "Mine", c.reason);
  }
}

// Two copies of a save the build before made (no identity yet): each took an identity of its own
// when this build first opened it, but both hold the same game.
TEST_F(ForeignLogKinds, ALogOfACopyStampedApartIsAnotherCopysLog) {
  test::make_fixture_save(save("older"), "preseason", 10, "Mine");
  {
    auto file = db::Connection::open(save("older").string());
    ASSERT_EQ(file.query_int("PRAGMA application_id"), 0);
  }
  fs::copy_file(save("older"), save("older-copy"));
  ASSERT_TRUE(run("open_save", {{"id", "older"}}).ok);
  {
    std::lock_guard lock(context.session.mutex);
    commit(context.session.open->connection, "UPDATE game SET name = 'Mine, moved on'");
  }
  ASSERT_TRUE(run("close_save").ok);
  // The copy's log grows the save, so it holds the file's first page, where the identity is.
  test::kill_game_in("older-copy", [](db::Connection& connection) {
    commit(connection, "UPDATE game SET name = 'Copy'");
    commit(connection, kFill);
  });
  fs::rename(save("older-copy").string() + "-wal", save("older").string() + "-wal");
  expect_set_aside("older", "Mine, moved on",
                   "it was written by another copy of this save, from a state this file doesn't "
                   "hold, and replaying it would replace what this save holds with that copy's");
}

// A copy rebuilt by a vacuum and checkpointed, then played on: its log holds pages of a layout
// this file doesn't have, and SQLite can't read the save it would leave. The identity its first
// page gives still tells it from another save's.
TEST_F(ForeignLogKinds, ALogWhoseReplayFailsSaysWhoseItIs) {
  make_played_save("vacuumed", "Mine");
  fs::copy_file(save("vacuumed"), save("vacuumed-copy"));
  {
    db::Connection connection = db::open_save_db(save("vacuumed-copy").string());
    connection.exec("PRAGMA wal_autocheckpoint = 0");
    connection.exec("VACUUM");
    connection.query_int("PRAGMA wal_checkpoint(TRUNCATE)");
    commit(connection, kFill);
    commit(connection, "UPDATE game SET name = 'Copy'");
    fs::copy_file(save("vacuumed-copy").string() + "-wal", save("vacuumed").string() + "-wal");
  }
  expect_set_aside("vacuumed", "Mine",
                   "it is a log of this save or of a copy of it, and replaying it fails: database "
                   "error: database disk image is malformed");
}

}  // namespace
}  // namespace app
