/*
 * Runs the commands that create, open, close, list and delete saves through the dispatcher, and
 * checks what they answer and what they leave behind. Tests put files in the saves folder, by a
 * fixture or by hand, then run commands on an `AppContext` whose session holds at most one open
 * save. Results are read from the reply, from the session's own connection or from the folder. A
 * test that looks into the session takes its mutex and runs no command while holding it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <map>

#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/file_io.hpp"
#include "app/save/save_files.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

class LifecycleTest : public ::testing::Test {
 protected:
  fs::path saves() const { return data.data() / "saves"; }
  // The stored name is "Save " plus the id, so a reply that mixed up the two would be noticed.
  void make_save(const std::string& id, const std::string& phase = "preseason") {
    test::make_fixture_save(saves() / (id + ".sqlite"), phase, 10, "Save " + id);
  }
  dispatch::Reply run(const char* command, Json args = Json::object()) {
    return dispatch::invoke(context, command, args);
  }
  // Copies the id out under the session's lock, so a test must not call it while holding that lock
  // itself.
  std::optional<std::string> open_id() {
    std::lock_guard lock(context.session.mutex);
    if (!context.session.open) return std::nullopt;
    return context.session.open->save_id;
  }

  test::ScopedDataDir data;
  AppContext context;
};

TEST_F(LifecycleTest, OpenSaveAnswersItsStateAndInstallsIt) {
  make_save("first-season", "regular_season");
  dispatch::Reply reply = run("open_save", {{"id", "first-season"}});
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["save_id"], "first-season");
  EXPECT_EQ(reply.value["name"], "Save first-season");
  EXPECT_EQ(reply.value["phase"], "regular_season");
  EXPECT_EQ(open_id(), "first-season");

  // Asked again, the state must equal the open's answer as a whole, not just in the fields
  // compared above.
  dispatch::Reply state = run("game_state");
  ASSERT_TRUE(state.ok) << state.error;
  EXPECT_EQ(state.value, reply.value);

  // The menu still reads the open save through a connection of its own.
  dispatch::Reply listed = run("list_saves");
  ASSERT_TRUE(listed.ok) << listed.error;
  ASSERT_EQ(listed.value.size(), 1u);
  EXPECT_EQ(listed.value[0]["phase"], "regular_season");
}

TEST_F(LifecycleTest, OpenSaveOfAMissingFileKeepsTheOpenSave) {
  make_save("kept");
  ASSERT_TRUE(run("open_save", {{"id", "kept"}}).ok);
  dispatch::Reply reply = run("open_save", {{"id", "missing"}});
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "no such save");
  EXPECT_FALSE(fs::exists(saves() / "missing.sqlite"));  // nothing was created on the way
  // The failed open must neither close nor replace the save that was open before it.
  EXPECT_EQ(open_id(), "kept");
}

// The save was moved out by hand: what SQLite kept beside it stays for the save's return (or the
// start-up sweep), whatever a command on its id does.
TEST_F(LifecycleTest, CommandsOnAGoneSaveLeaveWhatItLeftBesideIt) {
  // As long as a SQLite log of one frame: a 32-byte header, a 24-byte frame header and a 4096-byte
  // page, 4152 bytes in all.
  const std::string log(32 + 24 + 4096, 'w');
  for (const char* ending : {"-wal", "-shm", "-journal"})
    test::write_file(saves() / (std::string("gone.sqlite") + ending), log);
  // Both commands run over the same three files, so the second also meets whatever the first left.
  for (const char* command : {"open_save", "delete_save"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(run(command, {{"id", "gone"}}).error, "no such save");
    for (const char* ending : {"-wal", "-shm", "-journal"})
      EXPECT_EQ(platform::read_text_file(saves() / (std::string("gone.sqlite") + ending)), log)
          << ending;
  }
}

// An id names a file: only slugs reach the file system, so no id leaves the saves folder.
TEST_F(LifecycleTest, IdsOutsideTheSlugFormAreRefusedBeforeAnyPathIsUsed) {
  // With this save and the one a folder up, `../x` would lead to a real database if it were ever
  // joined to the saves folder.
  make_save("x");
  test::make_fixture_save(data.data() / "x.sqlite");  // a database one folder up
  const std::string too_long(1 << 20, 'x');  // a slug in form, but no file can bear its name
  // The list's elements must all be `const char*` for its type to be deduced, hence `c_str()`; the
  // loop variable turns each into a string.
  for (const std::string id :
       {"../x", "..", "/x", "saves/../x", "X", "my save", "x.", "-x", "", too_long.c_str()}) {
    for (const char* command : {"open_save", "delete_save"}) {
      dispatch::Reply reply = run(command, {{"id", id}});
      EXPECT_FALSE(reply.ok) << command << " " << id;
      // The answer is about the id's form, not "no such save", which would mean the id had been
      // looked up as a file.
      EXPECT_EQ(reply.error, "save name needs at least one letter or number")
          << command << " " << id;
    }
  }
  EXPECT_EQ(open_id(), std::nullopt);
  // Both files are still there, so none of the refused deletes reached them.
  EXPECT_TRUE(fs::exists(data.data() / "x.sqlite"));
  EXPECT_TRUE(fs::exists(saves() / "x.sqlite"));
}

TEST_F(LifecycleTest, OpeningMigratesAnOlderSave) {
  test::make_old_save(saves() / "veteran.sqlite", 23, "recruiting", 21, "Veteran");
  dispatch::Reply reply = run("open_save", {{"id", "veteran"}});
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["year"], 2024);
  EXPECT_EQ(reply.value["phase"], "recruiting");
  // Read from the session's connection right after the reply, so the migration must be finished by
  // the time `open_save` answers.
  std::lock_guard lock(context.session.mutex);
  EXPECT_EQ(db::schema_version(context.session.open->connection), db::kSaveSchemaVersion);
}

// Opening upgrades the save and draws the year's schedule when it has none (its programs have no
// players to rank); an open of a complete save draws nothing again.
TEST_F(LifecycleTest, OpeningCompletesTheYearOfAnOlderSave) {
  make_save("older");
  ASSERT_TRUE(run("open_save", {{"id", "older"}}).ok);
  std::string first;
  {
    // The lock lasts only for this block and is released before the save is opened again below.
    std::lock_guard lock(context.session.mutex);
    db::Connection& connection = context.session.open->connection;
    // Expects some games for 2027 (the comparison gives 1, whatever their number), no rankings and
    // 20 rows of facilities.
    EXPECT_EQ(test::table_text(connection,
                               "SELECT (SELECT COUNT(*) > 0 FROM games WHERE year = 2027), "
                               "(SELECT COUNT(*) FROM preseason_rankings WHERE year = 2027), "
                               "(SELECT COUNT(*) FROM facilities)"),
              "1|0|20\n");
    // Every column in id order, so games added, dropped or redrawn by the next open would change
    // the text.
    first = test::table_text(connection, "SELECT * FROM games ORDER BY id");
  }
  ASSERT_TRUE(run("open_save", {{"id", "older"}}).ok);
  std::lock_guard lock(context.session.mutex);
  EXPECT_EQ(test::table_text(context.session.open->connection, "SELECT * FROM games ORDER BY id"),
            first);
}

// A game row without a world gets the shipped default world of its own year and seed.
TEST_F(LifecycleTest, OpeningASaveWithoutProgramsBuildsTheDefaultWorld) {
  {
    // SQLite creates a missing database file but not its folder. The block then closes the
    // connection before the command opens the file.
    fs::create_directories(saves());
    db::Connection connection = db::open_save_db((saves() / "bare.sqlite").string());
    test::LeagueBuilder(connection).add(test::league::GameRow{.name = "Bare", .year = 2030});
  }
  dispatch::Reply reply = run("open_save", {{"id", "bare"}});
  ASSERT_TRUE(reply.ok) << reply.error;
  std::lock_guard lock(context.session.mutex);
  // The debut year and the schedule follow the row's own year, 2030. The 310 programs get one
  // ranking each, and 10540 rostered players make 34 a program on average.
  EXPECT_EQ(
      test::table_text(context.session.open->connection,
                       "SELECT universe, (SELECT COUNT(*) FROM programs), (SELECT MIN(debut) "
                       "FROM coaches), (SELECT COUNT(*) FROM players WHERE status = 'rostered'), "
                       "(SELECT COUNT(*) > 0 FROM games WHERE year = 2030), (SELECT COUNT(*) "
                       "FROM preseason_rankings WHERE year = 2030) FROM game"),
      "Fictional D1|310|2030|10540|1|310\n");
}

// A save made before typed texts were held to their rules keeps its world as it was written:
// schools, nicknames, cities, conference names and titles with invisible characters or past
// today's bounds open, show as stored and play on.
TEST_F(LifecycleTest, ASaveWhoseWorldPredatesTheTextRulesOpensAsItWasAndPlays) {
  context.seed_source = [] { return 2027; };
  const Json universe = engine::universe::universe_json(test::test_universe(8, 2));
  ASSERT_TRUE(
      run("create_save", {{"name", "Old Texts"}, {"universe", universe}, {"rules", {{"field", 8}}}})
          .ok);
  ASSERT_TRUE(run("choose_program", {{"programId", 1},
                                     {"firstName", "Pat"},
                                     {"lastName", "Road"},
                                     {"recruiting", 34},
                                     {"scouting", 33},
                                     {"development", 33}})
                  .ok);
  // Closed first, so that the texts below are written through a separate connection while the
  // session holds no save.
  ASSERT_TRUE(run("close_save").ok);
  // Holds a right-to-left override and a line break, and runs to 6 + 1 + 1 + 5 + 60 = 73
  // characters.
  const std::string school = "Mirror\u202e\nLine " + std::string(60, 's');
  {
    db::Connection connection = db::open_save_db((saves() / "old-texts.sqlite").string());
    // The text is bound as a `string_view`, which carries its length, so a zero byte inside it
    // doesn't mark the end as it would in a C string.
    auto set = [&](const std::string& sql, const std::string& text) {
      connection.prepare(sql).bind(1, std::string_view(text)).run();
    };
    set("UPDATE programs SET school = ?1 WHERE id = 1", school);
    set("UPDATE programs SET nickname = ?1 WHERE id = 2", std::string("Nul\0Owls", 8));
    set("UPDATE programs SET city = ?1 WHERE id = 3", "Tw\u200bin\u2066");
    set("UPDATE conferences SET name = ?1 WHERE id = 1", "East\u2028Side");
    set("UPDATE game SET naming = json_set(naming, '$.finals', ?1)", "Fin\u00adals\U000E0001");
  }

  const dispatch::Reply opened = run("open_save", {{"id", "old-texts"}});
  ASSERT_TRUE(opened.ok) << opened.error;
  EXPECT_EQ(opened.value["naming"]["finals"], "Fin\u00adals\U000E0001");
  const dispatch::Reply programs = run("list_programs");
  ASSERT_TRUE(programs.ok) << programs.error;
  // Keyed by id, so the checks don't depend on the order in which the programs are listed.
  std::map<std::int64_t, Json> by_id;
  for (const Json& program : programs.value) by_id[program["id"]] = program;
  EXPECT_EQ(by_id[1]["school"], school);
  // The length is needed because a string built from the literal alone would stop at the zero
  // byte: 3 + 1 + 4 = 8 bytes.
  EXPECT_EQ(by_id[2]["nickname"], std::string("Nul\0Owls", 8));
  EXPECT_EQ(by_id[3]["city"], "Tw\u200bin\u2066");
  ASSERT_TRUE(run("advance").ok);
  const dispatch::Reply week = run("sim", {{"scope", "week"}});
  ASSERT_TRUE(week.ok) << week.error;
  const dispatch::Reply standings = run("standings");
  ASSERT_TRUE(standings.ok) << standings.error;
  std::vector<std::string> conferences;
  for (const Json& conference : standings.value) conferences.push_back(conference["name"]);
  // The renamed conference has id 1 but comes second, so the standings aren't in id order; what is
  // expected agrees with the order of the names.
  EXPECT_EQ(conferences, (std::vector<std::string>{"Conference 2", "East\u2028Side"}));
  std::lock_guard lock(context.session.mutex);
  // At least one game has its runs filled in, so the week was really played and not just accepted.
  EXPECT_GT(context.session.open->connection.query_int(
                "SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"),
            0);
}

TEST_F(LifecycleTest, AFileThatIsNoDatabaseIsADatabaseError) {
  make_save("kept");
  ASSERT_TRUE(run("open_save", {{"id", "kept"}}).ok);
  fs::create_directories(saves());
  // The temporary stream is destroyed at the end of the statement, so the text is written out and
  // the file closed before the open below.
  std::ofstream(saves() / "junk.sqlite")
      << "this is not a database, just some text long enough to matter";
  dispatch::Reply reply = run("open_save", {{"id", "junk"}});
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "database error: file is not a database");
  EXPECT_EQ(open_id(), "kept");
}

TEST_F(LifecycleTest, ReopeningDiscardsPendingUnlocks) {
  make_save("again");
  ASSERT_TRUE(run("open_save", {{"id", "again"}}).ok);
  {
    std::lock_guard lock(context.session.mutex);
    // Put into the session by hand, so the test needn't play a game to have an unlock waiting.
    context.session.open->unlocks.push_back({"first_win", "First Win", "Win a game", 100});
  }
  ASSERT_TRUE(run("open_save", {{"id", "again"}}).ok);
  std::lock_guard lock(context.session.mutex);
  // Stops the test here if no save is open, since the next line dereferences the optional.
  ASSERT_TRUE(context.session.open);
  EXPECT_TRUE(context.session.open->unlocks.empty());
}

TEST_F(LifecycleTest, CloseSaveTwiceAnswersNullBothTimes) {
  make_save("closing");
  ASSERT_TRUE(run("open_save", {{"id", "closing"}}).ok);
  // The second round has no save left to close and still succeeds, unlike `game_state`, which is
  // refused when none is open.
  for (int i = 0; i < 2; ++i) {
    dispatch::Reply reply = run("close_save");
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_TRUE(reply.value.is_null());
  }
  EXPECT_EQ(open_id(), std::nullopt);
}

TEST_F(LifecycleTest, GameStateWithoutASave) {
  dispatch::Reply reply = run("game_state");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "no save is open");
}

TEST_F(LifecycleTest, DeletingTheOpenSaveIsRefusedUntilItIsClosed) {
  make_save("busy");
  ASSERT_TRUE(run("open_save", {{"id", "busy"}}).ok);
  ASSERT_TRUE(fs::exists(saves() / "busy.sqlite-wal"));  // the open connection keeps its companions

  dispatch::Reply refused = run("delete_save", {{"id", "busy"}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "close this save before deleting it");
  EXPECT_TRUE(fs::exists(saves() / "busy.sqlite"));

  // SQLite normally deletes the -wal and -shm when the last connection to a database closes, so
  // they can't be counted on to be there afterwards.
  ASSERT_TRUE(run("close_save").ok);
  // A reader elsewhere may leave the companions behind; make sure they are there to be removed.
  std::ofstream(saves() / "busy.sqlite-wal").put('x');
  std::ofstream(saves() / "busy.sqlite-shm").put('x');
  std::ofstream(saves() / "busy.sqlite-journal").put('x');
  dispatch::Reply deleted = run("delete_save", {{"id", "busy"}});
  ASSERT_TRUE(deleted.ok) << deleted.error;
  EXPECT_TRUE(deleted.value.is_null());
  for (const char* name :
       {"busy.sqlite", "busy.sqlite-wal", "busy.sqlite-shm", "busy.sqlite-journal"})
    EXPECT_FALSE(fs::exists(saves() / name)) << name;
}

TEST_F(LifecycleTest, DeleteWithoutCompanionsSucceedsAndWithoutTheFileFails) {
  make_save("plain");
  make_save("other");
  // `fs::remove` answers false for a file that isn't there instead of throwing, so this works
  // whether or not the fixture left companions.
  for (const char* name : {"plain.sqlite-wal", "plain.sqlite-shm"}) fs::remove(saves() / name);
  dispatch::Reply deleted = run("delete_save", {{"id", "plain"}});
  ASSERT_TRUE(deleted.ok) << deleted.error;
  EXPECT_FALSE(fs::exists(saves() / "plain.sqlite"));
  EXPECT_TRUE(fs::exists(saves() / "other.sqlite"));

  // Deleting is not repeatable in the way closing is: the second call on the same id is an error.
  dispatch::Reply missing = run("delete_save", {{"id", "plain"}});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "no such save");
}

// While an open holds the files lock (opening, migrating, installing), a delete or a listing
// of the saves must wait for it rather than act on a half-opened save.
TEST_F(LifecycleTest, DeleteAndListWaitForAnOpenInProgress) {
  make_save("raced");
  // The test's own thread stands in for the open by holding the mutex, so the wait doesn't depend
  // on how long a real open takes.
  std::unique_lock held(save::save_files_mutex());
  // `std::launch::async` gives the command a thread of its own; a deferred one would not start
  // until `get`, and `wait_for` would report it as deferred, not as timed out.
  auto deleting = std::async(std::launch::async, [&] {
    return run("delete_save", {{"id", "raced"}});
  });
  auto listing = std::async(std::launch::async, [&] { return run("list_saves"); });
  // Until the unlock these checks have to be EXPECT: an ASSERT that returned early would destroy
  // the futures before `held`, and their destructors wait for threads that are still blocked on
  // the lock.
  EXPECT_EQ(deleting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  // No further wait is needed, as the listing was started before the 200 ms above and has had that
  // time too.
  EXPECT_EQ(listing.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  EXPECT_TRUE(fs::exists(saves() / "raced.sqlite"));
  // Must come before the `get` calls, which would otherwise wait forever on commands that need
  // this lock.
  held.unlock();
  EXPECT_TRUE(deleting.get().ok);
  // Either command may take the lock first, so the listing may or may not hold the save, and only
  // its success is checked.
  EXPECT_TRUE(listing.get().ok);
}

}  // namespace
}  // namespace app
