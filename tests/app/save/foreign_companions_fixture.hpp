#pragma once
// The saves folder the tests of a save's companions work in: saves made and played by the game,
// the menu's list, the open save's text and the app's log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "app/app_context.hpp"
#include "app/db/connection.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"

namespace app::test {

namespace fs = std::filesystem;

// Four hundred rows of 500 bytes: enough pages to reach past a small save's end.
inline constexpr const char* kFill =
    "CREATE TABLE filler(x BLOB);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
    " INSERT INTO filler SELECT randomblob(500) FROM n";

// The game, in a process of its own, opens the save `id`, runs `play` on its connection under the
// session's lock and is killed, leaving its -wal. Returns the child's wait status.
inline int kill_game_in(const std::string& id, const std::function<void(db::Connection&)>& play) {
  const pid_t child = ::fork();
  if (child == 0) {
    AppContext game;
    if (!dispatch::invoke(game, "open_save", {{"id", id}}).ok) ::_exit(1);
    {
      std::lock_guard lock(game.session.mutex);
      play(game.session.open->connection);
    }
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// A frame of a save's log (4096-byte pages) and where frame `frame` (1 for the first) starts.
inline constexpr std::size_t kFrameBytes = 24 + 4096;
inline std::size_t frame_at(int frame) {
  return 32 + static_cast<std::size_t>(frame - 1) * kFrameBytes;
}

// The game renames the save five times and checkpoints, then twice more, runs `then` and is
// killed: its -wal holds the round "b1", "b2" in frames 1 and 2, and frames 3 to 5 of the round
// before ("a3" to "a5", already in the file). Returns the log's bytes.
inline std::string leave_two_rounds(const fs::path& wal, const std::string& id,
                                    const std::function<void(db::Connection&)>& then = {}) {
  kill_game_in(id, [&](db::Connection& connection) {
    connection.query_int("PRAGMA wal_checkpoint(TRUNCATE)");
    for (const char* name : {"a1", "a2", "a3", "a4", "a5"})
      connection.exec(std::string("UPDATE game SET name = '") + name + "'");
    connection.query_int("PRAGMA wal_checkpoint(PASSIVE)");
    for (const char* name : {"b1", "b2"})
      connection.exec(std::string("UPDATE game SET name = '") + name + "'");
    if (then) then(connection);
  });
  return platform::read_text_file(wal).value_or("");
}

class ForeignCompanions : public ::testing::Test {
 protected:
  fs::path saves() const { return data.data() / "saves"; }
  fs::path save(const std::string& id) const { return saves() / (id + ".sqlite"); }
  // A save as the player has it: made from a seed of its own, then opened and closed once by the
  // game.
  void make_played_save(const std::string& id, const std::string& name) {
    const std::string seed = std::to_string(++seeds);
    test::make_fixture_save(save(id), "preseason", 10, name)
        .exec("UPDATE game SET seed = " + seed + ", created_at = '2027-01-01 00:00:" + seed + "'");
    ASSERT_TRUE(run("open_save", {{"id", id}}).ok);
    ASSERT_TRUE(run("close_save").ok);
  }
  dispatch::Reply run(const char* command, Json args = Json::object()) {
    return dispatch::invoke(context, command, args);
  }
  std::string log() const {
    return platform::read_text_file(data.data() / "logs" / "app.log").value_or("");
  }
  // The open save's name and its integrity check.
  std::string open_save_text() {
    std::lock_guard lock(context.session.mutex);
    db::Connection& connection = context.session.open->connection;
    return test::table_text(connection, "SELECT name FROM game") +
           test::table_text(connection, "PRAGMA integrity_check");
  }
  // Opens the save `id` whose -wal `wal` holds `bytes`: the save reads `replayed` and passes its
  // check; with `kept` (a logged reason's start, "" for any), the log is kept aside whole as a
  // copy and the log says why; without, nothing is set aside and the log names no save.
  void expect_opened(const std::string& id, const fs::path& wal, const std::string& bytes,
                     const char* replayed, const char* kept) {
    dispatch::Reply opened = run("open_save", {{"id", id}});
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(open_save_text(), std::string(replayed) + "\nok\n");
    if (kept) {
      EXPECT_TRUE(platform::read_text_file(wal.string() + ".set-aside") == bytes);
      EXPECT_NE(log().find("kept a copy of " + wal.string() + " as " + wal.string() +
                           ".set-aside: " + kept),
                std::string::npos)
          << log();
    } else {
      EXPECT_FALSE(fs::exists(wal.string() + ".set-aside"));
      EXPECT_EQ(log().find(id), std::string::npos) << log();
    }
    ASSERT_TRUE(run("close_save").ok);
  }
  // Each save's name as the menu lists it.
  std::map<std::string, std::string> listed() {
    std::map<std::string, std::string> names;
    for (const Json& row : run("list_saves").value) names[row["id"]] = row["name"];
    return names;
  }

  test::ScopedDataDir data;
  AppContext context;
  int seeds = 0;
};

// A write as a command makes it: one committed transaction.
inline void commit(db::Connection& connection, const std::string& sql) {
  db::Transaction transaction(connection);
  connection.exec(sql);
  transaction.commit();
}

}  // namespace app::test
