// A -wal or -journal beside a save that isn't its own, or an older log of its own, is set aside
// before the save opens; the save's own -wal left by a kill is replayed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/db/commit_mark.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/app/save/foreign_companions_fixture.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::commit;
using test::ForeignCompanions;
using test::kFill;

// The other save's log, copied while its connection still held it (nothing checkpointed).
TEST_F(ForeignCompanions, AnotherSavesLogIsSetAsideAndTheSaveOpensAsItWas) {
  struct Case {
    const char* earlier;  // what the other save already holds in its file
    const char* write;    // what its log holds
  } cases[] = {
      {"", "UPDATE game SET year = year + 1"},
      {"", kFill},
      // A larger save's freed pages: replayed here, they leave a save that fails its check.
      {kFill, "DELETE FROM filler; UPDATE game SET year = year + 1"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    const std::string mine = "mine-" + std::to_string(++n), other = "other-" + std::to_string(n);
    make_played_save(mine, "Mine");
    make_played_save(other, "Other");
    db::open_save_db(save(other).string()).exec(c.earlier);
    {
      db::Connection connection = db::open_save_db(save(other).string());
      connection.exec("PRAGMA wal_autocheckpoint = 0");
      connection.exec(c.write);
      fs::copy_file(save(other).string() + "-wal", save(mine).string() + "-wal");
    }
    const auto foreign = platform::read_text_file(save(mine).string() + "-wal");

    EXPECT_TRUE(listed().contains(mine)) << "the menu still offers the save";
    dispatch::Reply opened = run("open_save", {{"id", mine}});
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(opened.value["name"], "Mine");
    EXPECT_EQ(open_save_text(), "Mine\nok\n");
    EXPECT_TRUE(platform::read_text_file(save(mine).string() + "-wal.set-aside") == foreign)
        << "kept under another name";
    EXPECT_NE(log().find("set aside " + save(mine).string() + "-wal as " + save(mine).string() +
                         "-wal.set-aside: "),
              std::string::npos)
        << log();
    ASSERT_TRUE(run("close_save").ok);
    EXPECT_EQ(listed()[mine], "Mine");
    EXPECT_EQ(listed()[other], "Other");
  }
}

// A journal the other save's transaction had written when its pages spilled to the file.
TEST_F(ForeignCompanions, AHotJournalIsSetAsideAndTheSaveOpensAsItWas) {
  make_played_save("mine", "Mine");
  test::make_fixture_save(saves() / "other.sqlite", "preseason", 20, "Other");
  {
    auto connection = db::Connection::open((saves() / "other.sqlite").string());
    connection.exec("PRAGMA journal_mode = DELETE");
    connection.exec(kFill);
    connection.exec("PRAGMA cache_size = 5");
    connection.exec("BEGIN");
    connection.exec("UPDATE filler SET x = randomblob(500); UPDATE game SET name = 'Spilled'");
    fs::copy_file(saves() / "other.sqlite-journal", save("mine").string() + "-journal");
    connection.exec("ROLLBACK");
  }
  const auto foreign = platform::read_text_file(save("mine").string() + "-journal");
  ASSERT_GT(foreign->size(), 512u);

  dispatch::Reply opened = run("open_save", {{"id", "mine"}});
  ASSERT_TRUE(opened.ok) << opened.error;
  EXPECT_EQ(opened.value["name"], "Mine");
  EXPECT_EQ(open_save_text(), "Mine\nok\n");
  EXPECT_TRUE(platform::read_text_file(save("mine").string() + "-journal.set-aside") == foreign);
  EXPECT_NE(log().find("-journal as "), std::string::npos) << log();
}

// Another process reading the save (a backup tool, a file indexer): it holds a read snapshot of
// the file until it is killed, so no checkpoint can copy the log into the file meanwhile.
pid_t hold_read_snapshot(const fs::path& path) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t reader = ::fork();
  if (reader == 0) {
    auto connection = db::Connection::open(path.string(), SQLITE_OPEN_READONLY);
    connection.exec("BEGIN");
    connection.query_int("SELECT count(*) FROM game");
    if (::write(ready[1], "r", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char byte = 0;
  if (::read(ready[0], &byte, 1) != 1) return -1;
  ::close(ready[0]);
  ::close(ready[1]);
  return reader;
}

// The game opens the save `id`, commits each write in turn (with a checkpoint after the first when
// `checkpoint`) and is killed, leaving its -wal.
void kill_after_commits(const std::string& id, const std::vector<std::string>& writes,
                        bool checkpoint) {
  const int status = test::kill_game_in(id, [&](db::Connection& connection) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
      commit(connection, writes[i]);
      if (checkpoint && i == 0) connection.query_int("PRAGMA wal_checkpoint(PASSIVE)");
    }
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
}

// The game killed in play: what it wrote is still only in the save's -wal, and is replayed.
TEST_F(ForeignCompanions, TheSavesOwnLogLeftByAKillIsReplayed) {
  struct Case {
    const char* id;
    bool opened_before;  // a save opened by the game before carries its identity already
    bool reader;         // another process holds a read snapshot while the game opens the save
    bool committed;      // the last write is a command's commit, not a bare statement
    bool checkpointed;   // a checkpoint copied an earlier commit into the file first
    bool killed_before = false;  // an earlier sitting's commit, killed too, is still in the log
  } cases[] = {
      {"new-save", false, false, false, false},
      {"played-save", true, false, false, false},
      // The identity given at the open stays only in the log.
      {"read-save", false, true, false, false},
      {"committed-new-save", false, false, true, false},
      {"committed-played-save", true, false, true, false},
      {"committed-read-save", false, true, true, false},
      {"checkpointed-save", true, false, true, true},
      {"checkpointed-read-save", true, true, true, true},
      {"killed-twice-save", true, false, true, false, true},
      {"killed-twice-read-save", true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.opened_before)
      make_played_save(c.id, "Before");
    else
      test::make_fixture_save(save(c.id), "preseason", 10, "Before");
    if (c.killed_before) kill_after_commits(c.id, {"UPDATE game SET year = year + 1"}, false);
    const pid_t reader = c.reader ? hold_read_snapshot(save(c.id)) : 0;
    ASSERT_GE(reader, 0);
    const int status = test::kill_game_in(c.id, [&](db::Connection& connection) {
      if (c.checkpointed) {
        commit(connection, "UPDATE game SET year = year + 1");
        connection.query_int("PRAGMA wal_checkpoint(PASSIVE)");
      }
      const char* rename = "UPDATE game SET name = 'Renamed in play'";
      if (c.committed)
        commit(connection, rename);
      else
        connection.exec(rename);
    });
    if (reader > 0) {
      ::kill(reader, SIGKILL);
      ::waitpid(reader, nullptr, 0);
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_GT(fs::file_size(save(c.id).string() + "-wal"), 32u);

    dispatch::Reply opened = run("open_save", {{"id", c.id}});
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(opened.value["name"], "Renamed in play");
    EXPECT_EQ(open_save_text(), "Renamed in play\nok\n");
    EXPECT_FALSE(fs::exists(save(c.id).string() + "-wal.set-aside"));
    EXPECT_EQ(log().find("set aside"), std::string::npos) << log();
    ASSERT_TRUE(run("close_save").ok);
  }
}

// A copy of the save's log (a backup, a sync tool) put back once the save has moved on and been
// closed cleanly: replaying it would take the save back and lose the commits made since.
TEST_F(ForeignCompanions, AnOlderLogOfTheSaveIsSetAsideAndTheSaveOpensAsItWas) {
  struct Case {
    const char* id;
    bool killed;  // the copy is the log a kill left, else one taken while the game played
  } cases[] = {{"killed", true}, {"in-play", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    make_played_save(c.id, "Mine");
    const fs::path wal = save(c.id).string() + "-wal", copy = save(c.id).string() + ".copy";
    if (c.killed) {
      test::kill_game_in(c.id, [](db::Connection& connection) {
        commit(connection, "UPDATE game SET name = 'One pick'");
      });
      fs::copy_file(wal, copy);
      ASSERT_TRUE(run("open_save", {{"id", c.id}}).ok);
    } else {
      ASSERT_TRUE(run("open_save", {{"id", c.id}}).ok);
      std::lock_guard lock(context.session.mutex);
      commit(context.session.open->connection, "UPDATE game SET name = 'One pick'");
      fs::copy_file(wal, copy);
    }
    ASSERT_GT(fs::file_size(copy), 32u);
    {
      std::lock_guard lock(context.session.mutex);
      ASSERT_EQ(test::table_text(context.session.open->connection, "SELECT name FROM game"),
                "One pick\n");
      commit(context.session.open->connection, "UPDATE game SET name = 'Two picks'");
      commit(context.session.open->connection, "UPDATE game SET name = 'Three picks'");
    }
    ASSERT_TRUE(run("close_save").ok);
    ASSERT_FALSE(fs::exists(wal)) << "a clean close leaves no log";
    fs::rename(copy, wal);
    const auto older = platform::read_text_file(wal);

    dispatch::Reply opened = run("open_save", {{"id", c.id}});
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(opened.value["name"], "Three picks");
    EXPECT_EQ(open_save_text(), "Three picks\nok\n");
    EXPECT_TRUE(platform::read_text_file(wal.string() + ".set-aside") == older)
        << "kept under another name";
    EXPECT_NE(log().find("set aside " + wal.string() + " as " + wal.string() +
                         ".set-aside: it is an older log of this save"),
              std::string::npos)
        << log();
    ASSERT_TRUE(run("close_save").ok);
    EXPECT_EQ(listed()[c.id], "Three picks");
  }
}

// A copy of the save played elsewhere (a second data folder, a sync tool): its -wal put beside the
// save holds more commits than the save, so the commit mark can't tell it from the save's own. It
// is replayed only over the very state it was begun from.
TEST_F(ForeignCompanions, ALogOfAnotherCopyIsReplayedOnlyOverTheStateItWasBegunFrom) {
  struct Case {
    const char* id;
    bool original_writes;   // the save commits a change of its own after the copy was taken
    bool original_opened;   // the save is opened and closed after the copy was taken
    bool copy_checkpoints;  // a checkpoint in the copy copies its first commit into its file
    bool set_aside;
  } cases[] = {
      {"moved-on", true, true, false, true},
      {"moved-on-copy-checkpointed", true, true, true, true},
      // The copy's file took its first commits, so its later log lacks them.
      {"copy-checkpointed", false, false, true, true},
      // The save still is the state the copy's log was begun from: the log continues it.
      {"untouched", false, false, false, false},
      {"opened-only", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string copy = std::string(c.id) + "-copy";
    make_played_save(c.id, "Mine");
    fs::copy_file(save(c.id), save(copy));
    kill_after_commits(copy,
                       {"UPDATE game SET name = 'Copy 1'", "UPDATE game SET name = 'Copy 2'",
                        "UPDATE game SET name = 'Copy 3'", "UPDATE game SET name = 'Copy 4'"},
                       c.copy_checkpoints);
    const std::string mine = c.original_writes ? "Mine, reordered" : "Mine";
    if (c.original_opened) {
      ASSERT_TRUE(run("open_save", {{"id", c.id}}).ok);
      if (c.original_writes) {
        std::lock_guard lock(context.session.mutex);
        commit(context.session.open->connection, "UPDATE game SET name = '" + mine + "'");
      }
      ASSERT_TRUE(run("close_save").ok);
    }
    const fs::path wal = save(c.id).string() + "-wal";
    ASSERT_FALSE(fs::exists(wal));
    {
      auto original = db::Connection::open(save(c.id).string(), SQLITE_OPEN_READONLY);
      auto copied = db::Connection::open(save(copy).string(), SQLITE_OPEN_READONLY);
      ASSERT_GT(db::commit_mark(copied), db::commit_mark(original) + 1)
          << "the copy's log holds more commits";
    }
    fs::rename(save(copy).string() + "-wal", wal);
    const auto foreign = platform::read_text_file(wal);

    dispatch::Reply opened = run("open_save", {{"id", c.id}});
    ASSERT_TRUE(opened.ok) << opened.error;
    const std::string expected = c.set_aside ? mine : "Copy 4";
    EXPECT_EQ(opened.value["name"], expected);
    EXPECT_EQ(open_save_text(), expected + "\nok\n");
    const std::string line = "set aside " + wal.string() + " as " + wal.string() +
                             ".set-aside: it was written by another copy of this save";
    if (c.set_aside) {
      EXPECT_TRUE(platform::read_text_file(wal.string() + ".set-aside") == foreign);
      EXPECT_NE(log().find(line), std::string::npos) << log();
    } else {
      EXPECT_FALSE(fs::exists(wal.string() + ".set-aside"));
      EXPECT_EQ(log().find(wal.string() + " as"), std::string::npos) << log();
    }
    ASSERT_TRUE(run("close_save").ok);
    EXPECT_EQ(listed()[c.id], expected);
  }
}

// A save made and played in one sitting, never opened since, then copied: both copies carry the
// identity it was made with, so a log one of them writes is told, beside the other, as another
// copy's rather than another save's.
TEST_F(ForeignCompanions, ASaveCarriesItsIdentityFromItsCreation) {
  const Json universe = engine::universe::universe_json(test::test_universe(8, 2));
  const dispatch::Reply created =
      run("create_save", {{"name", "Mine"}, {"universe", universe}, {"rules", {{"field", 8}}}});
  ASSERT_TRUE(created.ok) << created.error;
  const std::string id = created.value["save_id"];
  {
    std::lock_guard lock(context.session.mutex);
    db::Connection& connection = context.session.open->connection;
    EXPECT_NE(connection.query_int("PRAGMA application_id"), 0) << "stamped as it is made";
    commit(connection, "UPDATE game SET name = 'Mine, played'");
  }
  ASSERT_TRUE(run("close_save").ok);
  const std::string copy = id + "-copy";
  fs::copy_file(save(id), save(copy));
  // The copy's log grows the save, so it holds the file's first page, where the identity is.
  kill_after_commits(copy, {"UPDATE game SET name = 'Copy 1'", kFill}, false);
  ASSERT_TRUE(run("open_save", {{"id", id}}).ok);
  {
    std::lock_guard lock(context.session.mutex);
    commit(context.session.open->connection, "UPDATE game SET name = 'Mine, moved on'");
  }
  ASSERT_TRUE(run("close_save").ok);
  const fs::path wal = save(id).string() + "-wal";
  fs::rename(save(copy).string() + "-wal", wal);
  const auto foreign = platform::read_text_file(wal);

  dispatch::Reply opened = run("open_save", {{"id", id}});
  ASSERT_TRUE(opened.ok) << opened.error;
  EXPECT_EQ(opened.value["name"], "Mine, moved on");
  EXPECT_TRUE(platform::read_text_file(wal.string() + ".set-aside") == foreign);
  EXPECT_NE(log().find("set aside " + wal.string() + " as " + wal.string() +
                       ".set-aside: it was written by another copy of this save"),
            std::string::npos)
      << log();
}

// A byte damaged in the save's own log: SQLite stops replaying at the frame it spoils, so the
// log is kept aside whole before the open drops what follows. Frames that an earlier round of the
// log left behind are never replayed, and damage there costs nothing.
TEST_F(ForeignCompanions, ADamagedFrameOfTheSavesOwnLogIsKeptAside) {
  struct Case {
    const char* what;
    int frame;             // 0 for the log's header, else the frame's number
    const char* replayed;  // the name the open save reads
    bool kept;
  } cases[] = {
      {"the second of the last round's frames", 2, "b1", true},
      {"the log's header", 0, "a5", true},
      {"a frame of the round before", 4, "b2", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = "damaged-" + std::to_string(++n);
    test::make_fixture_save(save(id), "preseason", 10, "Before");
    // Five frames, copied into the file; then the log starts over with two.
    const fs::path wal = save(id).string() + "-wal";
    std::string bytes = test::leave_two_rounds(wal, id);
    ASSERT_EQ(bytes.size(), test::frame_at(6)) << "one frame a change";
    bytes[c.frame == 0 ? 24 : test::frame_at(c.frame) + 24 + 100] ^= 0x10;
    {
      std::ofstream damaged(wal, std::ios::binary | std::ios::trunc);
      damaged << bytes;
    }

    expect_opened(id, wal, bytes, c.replayed, c.kept ? "" : nullptr);
  }
}

}  // namespace
}  // namespace app
