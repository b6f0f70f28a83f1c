// Reading saves that aren't open for play (the menu's list, the career pennants, the names a new
// save is checked against) leaves nothing beside them, and never disturbs the save in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dispatch/invoke.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Tests issue commands through the dispatcher and then look at the files on disk, or at the open
// connection, to see what a command did.
class SaveReaders : public ::testing::Test {
 protected:
  fs::path saves() const { return data.data() / "saves"; }
  dispatch::Reply run(const char* command, Json args = Json::object()) {
    return dispatch::invoke(context, command, args);
  }
  // The order of a directory listing is unspecified, so the names are sorted to compare equal to a
  // fixed list. The iterator throws if the directory doesn't exist, so a save must have been made
  // first.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(saves()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Takes the session mutex itself, so the caller must not hold it, and a save must be open
  // because the session's open save is dereferenced.
  std::string open_text(const std::string& sql) {
    std::lock_guard lock(context.session.mutex);
    return test::table_text(context.session.open->connection, sql);
  }

  // Declared before the context so that it is destroyed after it: a save still open when a test
  // ends is closed while the directory object is alive.
  test::ScopedDataDir data;
  AppContext context;
};

struct Reader {
  const char* command;
  Json args;
};

std::vector<Reader> readers() {
  return {{"list_saves", Json::object()},
          {"career_pennants", Json::object()},
          // A new save's name is checked against every save's.
          {"create_save",
           {{"name", "Second"},
            {"universe", engine::universe::universe_json(test::test_universe(8, 2))},
            {"rules", {{"field", 8}}}}}};
}

TEST_F(SaveReaders, ReadingAClosedSaveLeavesNothingBesideIt) {
  struct Case {
    const char* what;
    bool leftovers;  // an earlier build's read left an empty -wal and a -shm beside it
  } cases[] = {{"a closed save", false}, {"a closed save with a reader's leftovers", true}};
  for (const Case& c : cases) {
    for (const Reader& reader : readers()) {
      SCOPED_TRACE(std::string(c.what) + ", " + reader.command);
      // Clears what the previous pass left, including the save that create_save wrote, so that the
      // file counts below start from an empty directory.
      fs::remove_all(saves());
      test::make_fixture_save(saves() / "kept.sqlite", "preseason", 10, "Kept");
      ASSERT_TRUE(run("open_save", {{"id", "kept"}}).ok);
      ASSERT_TRUE(run("close_save").ok);
      if (c.leftovers) {
        // SQLite makes the side files at the first read, not at the open, hence the query. A
        // read-only connection can't delete them when it closes at the end of this block, so three
        // files remain.
        auto old_read =
            db::Connection::open((saves() / "kept.sqlite").string(), SQLITE_OPEN_READONLY);
        old_read.query_int("SELECT count(*) FROM game");
      }
      ASSERT_EQ(files().size(), c.leftovers ? 3u : 1u);
      // Taken after the open, the close and the leftovers, so that only a write by the reader
      // under test can change it.
      const auto before = fs::last_write_time(saves() / "kept.sqlite");

      dispatch::Reply reply = run(reader.command, reader.args);
      ASSERT_TRUE(reply.ok) << reply.error;
      // create_save adds a file of its own to the directory, so only names starting with "kept."
      // are compared.
      const std::vector<std::string> beside_kept = [&] {
        std::vector<std::string> names;
        for (const std::string& name : files())
          if (name.starts_with("kept.")) names.push_back(name);
        return names;
      }();
      EXPECT_EQ(beside_kept, std::vector<std::string>{"kept.sqlite"}) << "once the read is done";
      // After create_save this closes the new save. For the other two readers no open_save came
      // since the last close, so close_save must also succeed then.
      ASSERT_TRUE(run("close_save").ok);
      for (const std::string& name : files()) EXPECT_TRUE(name.ends_with(".sqlite")) << name;
      EXPECT_EQ(fs::last_write_time(saves() / "kept.sqlite"), before) << "the file is only read";
    }
  }
}

// The save in play is read while its log holds writes and when a checkpoint has emptied it: its
// files stay, it plays on, and what it commits is kept.
TEST_F(SaveReaders, TheSaveInPlayIsReadWithoutBeingDisturbed) {
  for (const bool emptied : {false, true}) {
    for (const char* reader : {"list_saves", "career_pennants"}) {
      SCOPED_TRACE(std::string(reader) + (emptied ? ", log emptied" : ""));
      fs::remove_all(saves());
      test::make_fixture_save(saves() / "kept.sqlite", "preseason", 10, "Kept");
      ASSERT_TRUE(run("open_save", {{"id", "kept"}}).ok);
      {
        // The block releases the lock before the next command is dispatched.
        std::lock_guard lock(context.session.mutex);
        db::Connection& connection = context.session.open->connection;
        connection.exec("UPDATE game SET name = 'In play'");
        // TRUNCATE copies the log into the database and cuts the log file to zero bytes while the
        // save stays open. Without it the new name is still only in the log when the reader comes.
        if (emptied) connection.query_int("PRAGMA wal_checkpoint(TRUNCATE)");
      }
      ASSERT_TRUE(run(reader).ok);
      // SQLite removes these two files when the last connection closes, so finding them here shows
      // that the reader didn't clean up under the open save.
      EXPECT_TRUE(fs::exists(saves() / "kept.sqlite-wal"));
      EXPECT_TRUE(fs::exists(saves() / "kept.sqlite-shm"));
      {
        std::lock_guard lock(context.session.mutex);
        context.session.open->connection.exec("UPDATE game SET name = 'Played on'");
      }
      // The directory holds one save, so index 0 is the save in play, and its newest committed
      // name must show even before a checkpoint.
      EXPECT_EQ(run("list_saves").value[0]["name"], "Played on");
      EXPECT_EQ(open_text("PRAGMA integrity_check"), "ok\n");
      ASSERT_TRUE(run("close_save").ok);
      EXPECT_EQ(files(), std::vector<std::string>{"kept.sqlite"});
      // Reopening reads the name from the database file alone, since the close has just removed
      // the log.
      ASSERT_TRUE(run("open_save", {{"id", "kept"}}).ok);
      EXPECT_EQ(open_text("SELECT name FROM game"), "Played on\n");
      ASSERT_TRUE(run("close_save").ok);
    }
  }
}

}  // namespace
}  // namespace app
