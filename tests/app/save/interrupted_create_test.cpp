// A creation killed after any of its commits leaves no save under its name, and the start-up
// sweep clears what it left, so the name is free again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/dispatch/invoke.hpp"
#include "app/platform/leftovers.hpp"
#include "app/platform/setup.hpp"
#include "app/save/save_files.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 0x5eed'2027;
constexpr const char* kName = "Spring League";
constexpr const char* kFile = "spring-league.sqlite";

// Commits to every connection opened since watch_commits: counted, and with stop_after > 0 the
// process gets `stop_signal` right after that commit, before anything else runs.
int commits = 0;
int stop_after = 0;
int stop_signal = SIGKILL;

int after_commit(void*, sqlite3*, const char*, int) {
  if (++commits == stop_after) ::raise(stop_signal);
  return SQLITE_OK;
}

// The WAL hook runs once a commit is done, but opening a connection sets it for automatic
// checkpoints after any automatic extension ran, so it is set at the connection's first commit.
int set_wal_hook(void* connection) {
  sqlite3_wal_hook(static_cast<sqlite3*>(connection), after_commit, nullptr);
  return 0;
}

int watch_connection(sqlite3* connection, const char**, const sqlite3_api_routines*) {
  sqlite3_commit_hook(connection, set_wal_hook, connection);
  return SQLITE_OK;
}

void watch_commits(int stop_after_commit, int signal = SIGKILL) {
  commits = 0;
  stop_after = stop_after_commit;
  stop_signal = signal;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(watch_connection));
}

void stop_watching_commits() {
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(watch_connection));
}

// Every table of the save (rows sorted) and its schema version: what two creations from one seed
// share.
std::string save_text(const fs::path& path) {
  db::Connection connection = save::open_save_read_only(path);
  std::string text = test::table_text(connection, "PRAGMA user_version");
  const std::string tables = test::table_text(
      connection, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
  std::istringstream names(tables);
  for (std::string table; std::getline(names, table);) {
    // Every column but the clock's time of creation and the random tokens naming commits.
    std::string columns = test::table_text(
        connection, "SELECT group_concat('\"' || name || '\"', ',') FROM pragma_table_info('" +
                        table + "') WHERE name NOT IN ('created_at', 'token', 'previous')");
    columns.pop_back();
    std::istringstream rows(
        test::table_text(connection, "SELECT " + columns + " FROM \"" + table + "\""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(rows, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    text += "== " + table + "\n";
    for (const std::string& line : lines) text += line + "\n";
  }
  return text;
}

class InterruptedCreate : public ::testing::Test {
 protected:
  InterruptedCreate() {
    context.seed_source = [] { return kSeed; };
  }
  fs::path saves() const { return data.data() / "saves"; }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(saves(), error))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  dispatch::Reply invoke(const char* command, Json args = Json::object()) {
    return dispatch::invoke(context, command, std::move(args));
  }
  // The smallest league whose creation takes every stage, the tier ladder's included.
  dispatch::Reply create() {
    return invoke("create_save",
                  {{"name", kName},
                   {"universe", engine::universe::universe_json(test::test_universe(8, 2))},
                   {"rules", {{"field", 8}, {"promotion", 1}}}});
  }
  // create_save in a child process killed right after its `commit`-th commit; the wait status.
  int create_killed_after(int commit) {
    const pid_t child = ::fork();
    if (child == 0) {
      watch_commits(commit);
      ::_exit(create().ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  test::ScopedDataDir data;
  AppContext context;
};

TEST_F(InterruptedCreate, AKilledCreationLeavesTheWholeSaveOrNoneAndItsNameFree) {
  watch_commits(0);
  const dispatch::Reply uninterrupted = create();
  stop_watching_commits();
  ASSERT_TRUE(uninterrupted.ok) << uninterrupted.error;
  const int commits_in_a_creation = commits;
  ASSERT_GT(commits_in_a_creation, 0);
  ASSERT_TRUE(invoke("close_save").ok);
  const std::string whole = save_text(saves() / kFile);
  ASSERT_TRUE(invoke("delete_save", {{"id", "spring-league"}}).ok);

  // Every row creates the same name in the same folder, so each proves the name free after the
  // row before it; the last is never killed.
  for (int commit = 1; commit <= commits_in_a_creation + 1; ++commit) {
    SCOPED_TRACE("killed after commit " + std::to_string(commit));
    const int status = create_killed_after(commit);
    if (commit <= commits_in_a_creation) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    platform::sweep_leftovers(data.data());
    const dispatch::Reply listed = invoke("list_saves");
    ASSERT_TRUE(listed.ok) << listed.error;
    if (files().empty()) {
      EXPECT_LE(commit, commits_in_a_creation) << "a finished creation is listed";
      EXPECT_EQ(listed.value.size(), 0u);
      continue;
    }
    ASSERT_EQ(listed.value.size(), 1u) << files().size();
    EXPECT_EQ(listed.value[0]["universe"], "Test League");
    EXPECT_EQ(save_text(saves() / kFile), whole);
    ASSERT_TRUE(invoke("delete_save", {{"id", "spring-league"}}).ok);
  }
}

// A second start on the same data folder while a creation is under way leaves its files alone:
// their names carry a process that still runs.
TEST_F(InterruptedCreate, ASecondStartLeavesACreationUnderWayWhole) {
  const pid_t child = ::fork();
  if (child == 0) {
    watch_commits(2, SIGSTOP);
    ::_exit(create().ok ? 0 : 1);
  }
  // Ends the child if the test stops early, so no stopped process outlives it.
  std::unique_ptr<const pid_t, void (*)(const pid_t*)> reaper(&child, [](const pid_t* pid) {
    ::kill(*pid, SIGKILL);
    ::waitpid(*pid, nullptr, 0);
  });
  int status = 0;
  ::waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status)) << status;
  ASSERT_FALSE(files().empty()) << "the creation is under way";

  platform::setup_app(context);
  EXPECT_FALSE(files().empty()) << "the second start swept the first's files";

  ::kill(child, SIGCONT);
  ::waitpid(child, &status, 0);
  reaper.release();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the creation failed: " << status;
  for (const std::string& name : files())
    EXPECT_TRUE(name.starts_with(kFile)) << name << ": no temporary is left";
  const dispatch::Reply listed = invoke("list_saves");
  ASSERT_TRUE(listed.ok) << listed.error;
  ASSERT_EQ(listed.value.size(), 1u);
  EXPECT_EQ(listed.value[0]["universe"], "Test League");
}

}  // namespace
}  // namespace app
