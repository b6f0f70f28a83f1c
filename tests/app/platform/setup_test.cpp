/*
 * Runs the app's start-up against a scratch share folder and checks what it leaves on disk, in the
 * log and in the recorded window calls. The Setup tests put files in place where needed, start the
 * app and then look at the folders. The EarlierDataFolder tests call the folder move on its own,
 * which lets them pass in a rename that refuses. The scratch folders are made with Fix::No because
 * settling the data folder's path is part of what start-up does. The lock test shows that a start
 * must hold the folder before it changes or reads what is in it.
 */
#include "app/platform/setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/platform/data_folder_lock.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "tests/support/ended_process.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

using test::write_file;

// Cuts the first 26 characters of the file, so just the stamp of the first line goes and later
// lines keep theirs. A log shorter than that makes substr throw, which fails the test.
std::string log_after_stamp(const test::ScopedDataDir& dir) {
  auto text = platform::read_text_file(dir.logs() / "app.log");
  return text ? text->substr(26) : "<no log>";
}

// The recorder is kept here as well as in the context, so a test can read the calls that setup
// made through the context. The folder is declared first and so outlives the recorder and the
// context.
struct Setup : ::testing::Test {
  test::ScopedDataDir dir{test::ScopedDataDir::Fix::No};
  std::shared_ptr<test::RecordingPlatform> platform = std::make_shared<test::RecordingPlatform>();
  AppContext context;
  Setup() { context.platform = platform; }
  // The index isn't checked; the tests use 0 and 1, and the lower one is preferred when both
  // folders exist.
  fs::path earlier(int i) const { return dir.share() / platform::kEarlierIdentifiers[i]; }
};

// The path is settled even though nothing exists there yet: a missing data folder must not stop
// data_dir() from answering.
TEST_F(Setup, FirstStartMovesNothingAndFixesTheFolder) {
  platform::setup_app(context);
  EXPECT_EQ(platform::data_dir(), dir.data());
  EXPECT_FALSE(fs::exists(dir.data())) << "setup creates no folder";
  EXPECT_TRUE(platform->calls().empty());
}

// The log is compared as a whole, so a second line, such as one about the folder that stays, would
// fail the test too.
TEST_F(Setup, MovesTheFirstEarlierFolderAndLogsIt) {
  write_file(earlier(0) / "saves" / "a.db", "first");
  write_file(earlier(1) / "saves" / "b.db", "second");
  platform::setup_app(context);
  EXPECT_EQ(platform::read_text_file(dir.data() / "saves" / "a.db"), "first");
  EXPECT_FALSE(fs::exists(earlier(0)));
  EXPECT_TRUE(fs::exists(earlier(1) / "saves" / "b.db")) << "the second stays";
  EXPECT_EQ(log_after_stamp(dir), "migrated saves from the previous data folder\n");
}

TEST(EarlierDataFolder, WhichFolderMoves) {
  struct Case {
    const char* name;
    // Which of the three places exist before the move. A plain file and a folder can't share the
    // first name, so a case sets one of those two at most.
    bool data_exists, first_is_file, first_is_folder, second_is_folder;
    int moved_from;  // -1: nothing moves
  } cases[] = {
      {"neither earlier folder", false, false, false, false, -1},
      {"both earlier folders", false, false, true, true, 0},
      {"first is a plain file", false, true, false, true, 1},
      {"data folder already there", true, false, true, true, -1},
  };
  for (const auto& c : cases) {
    // A new scratch folder for each case, or the data folder made by one move would block the move
    // in the next case.
    test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
    const fs::path first = dir.share() / platform::kEarlierIdentifiers[0],
                   second = dir.share() / platform::kEarlierIdentifiers[1];
    // Holds no saves folder, so the check below that "saves" is missing also catches a move that
    // merges into an existing data folder.
    if (c.data_exists) write_file(dir.data() / "settings.json", "{}");
    if (c.first_is_file) write_file(first, "file");
    if (c.first_is_folder) write_file(first / "saves" / "x.db", "first");
    if (c.second_is_folder) write_file(second / "saves" / "x.db", "second");
    // Called without a second argument, so the default rename is used.
    auto outcome = platform::move_earlier_data_folder(dir.data());
    // Nothing to move gives an empty outcome, which differs from an outcome with moved false: that
    // one means a move was tried and failed.
    if (c.moved_from < 0) {
      EXPECT_FALSE(outcome) << c.name;
      EXPECT_EQ(fs::exists(dir.data() / "saves"), false) << c.name;
    } else {
      ASSERT_TRUE(outcome) << c.name;
      EXPECT_TRUE(outcome->moved) << c.name;
      // Both folders hold a file of the same name, so its text tells which of them was moved.
      EXPECT_EQ(platform::read_text_file(dir.data() / "saves" / "x.db"),
                c.moved_from == 0 ? "first" : "second")
          << c.name;
    }
  }
}

TEST(EarlierDataFolder, RefusedRenameFallsBackToCopyAndRemove) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  const fs::path first = dir.share() / platform::kEarlierIdentifiers[0];
  write_file(first / "saves" / "x.db", "save");
  write_file(first / "settings.json", "{}");
  // Stands in for the rename and reports the error that a move between two file systems gives. It
  // touches nothing on disk, so whatever arrives in the data folder was copied there.
  auto refuse = [](const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::cross_device_link);
  };
  auto outcome = platform::move_earlier_data_folder(dir.data(), refuse);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->moved) << outcome->error;
  EXPECT_EQ(platform::read_text_file(dir.data() / "saves" / "x.db"), "save");
  // The copy alone would leave two sets of saves; the earlier folder has to go once the copy is
  // complete.
  EXPECT_FALSE(fs::exists(first));
}

// The copy must be finished before the removal begins. If files were removed as they were copied,
// a failure halfway would leave the saves split over two folders.
TEST(EarlierDataFolder, FailedCopyKeepsTheEarlierFolder) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  const fs::path first = dir.share() / platform::kEarlierIdentifiers[0];
  write_file(first / "saves" / "x.db", "save");
  // A link to a folder is copied as a file, which can't work: the copy stops there.
  fs::create_directory_symlink(first / "saves", first / "linked");
  // Refusing the rename forces the copy, the path on which the link made above causes the failure.
  auto refuse = [](const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::cross_device_link);
  };
  auto outcome = platform::move_earlier_data_folder(dir.data(), refuse);
  ASSERT_TRUE(outcome);
  // The outcome has a value here although the move failed, and the error text says why.
  EXPECT_FALSE(outcome->moved);
  EXPECT_FALSE(outcome->error.empty());
  EXPECT_EQ(platform::read_text_file(first / "saves" / "x.db"), "save")
      << "the earlier folder is untouched";
  EXPECT_TRUE(fs::exists(dir.data())) << "the partly filled data folder stays";
  // The data folder now exists, partly filled as it is, so the second call ends as in the "data
  // folder already there" case: an empty outcome and no new copy.
  EXPECT_FALSE(platform::move_earlier_data_folder(dir.data(), refuse))
      << "the next start tries nothing";
}

// The player moved a save out (to back it up) and left what SQLite kept beside it: a -wal or
// -journal holding writes is set aside under a name nothing reads, never deleted; a -shm, an
// empty journal and a log of a header alone hold nothing and go.
TEST_F(Setup, KeepsTheWritesBesideASaveWhoseFileIsGone) {
  const fs::path saves = dir.data() / "saves";
  // A write-ahead log has a 32-byte header, then a 24-byte header and the page for each frame. So
  // 32 + 24 + 4096 = 4152 bytes is a log with one frame, the smallest that holds a write at this
  // page size.
  const std::string log_page(32 + 24 + 4096, 'w'), journal_page(512, 'j');
  struct Entry {
    const char* name;
    // A reference, so the temporary strings in the gamma rows must live as long as the array.
    // Brace-initialising the structs directly gives them that; passing them through a constructor
    // or a container would leave the references dangling.
    const std::string& text;
    const char* kept_as;  // none: removed
  } entries[] = {
      {"beta.sqlite-wal", log_page, "beta.sqlite-wal.set-aside-2"},
      {"beta.sqlite-journal", journal_page, "beta.sqlite-journal.set-aside"},
      {"beta.sqlite-shm", journal_page, nullptr},
      {"gamma.sqlite-wal", std::string(32, 'h'), nullptr},
      {"gamma.sqlite-journal", std::string(), nullptr},
  };
  // Neither beta.sqlite nor gamma.sqlite is written, which is what makes these files orphans.
  for (const Entry& entry : entries) write_file(saves / entry.name, entry.text);
  // Takes the first name that the log of beta would get, so that one must move on to "-2". The
  // journal finds its own first name free and gets no number.
  write_file(saves / "beta.sqlite-wal.set-aside", "an earlier one");

  platform::setup_app(context);

  const std::string log = log_after_stamp(dir);
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    EXPECT_FALSE(fs::exists(saves / entry.name));
    // The files that are removed have no new name to check.
    if (!entry.kept_as) continue;
    EXPECT_EQ(platform::read_text_file(saves / entry.kept_as), entry.text);
    // Searched for instead of compared whole, because each log line has its own stamp and the
    // order of the lines doesn't matter here.
    EXPECT_NE(log.find("set aside " + (saves / entry.name).string() + " as " +
                       (saves / entry.kept_as).string() + ": its save file is gone"),
              std::string::npos)
        << log;
  }
  // Setting a file aside must not overwrite one set aside before.
  EXPECT_EQ(platform::read_text_file(saves / "beta.sqlite-wal.set-aside"), "an earlier one");
  // Files that held nothing are dropped without a word in the log.
  EXPECT_EQ(log.find("gamma"), std::string::npos) << log;
}

// Each entry is a path in the data folder ("/" at the end: a folder, made with a file in it);
// {ended} is a process that is over, {running} this one.
TEST_F(Setup, SweepsOnlyTheAppsOwnLeftoversOfRunsThatAreOver) {
  struct Entry {
    const char* path;
    // True means that nothing is left at this path after setup. A file set aside under another
    // name would count as well.
    bool swept;
  } entries[] = {
      // Writes killed in a run that is over: settings, achievements and the dismissal mark...
      {"settings.json.tmp-{ended}-3", true},
      {"achievements.json.tmp-{ended}-0", true},
      {"logs/acknowledged.tmp-{ended}-4", true},
      // ... a new save before it took its name, with what SQLite keeps beside it...
      {"saves/spring.sqlite.tmp-{ended}-5", true},
      {"saves/spring.sqlite.tmp-{ended}-5-wal", true},
      {"saves/spring.sqlite.tmp-{ended}-5-shm", true},
      {"saves/spring.sqlite.tmp-{ended}-5-journal", true},
      {"saves/autumn.sqlite.tmp-{ended}-6-wal", true},
      // ... a universe folder before its rename, and a file of an earlier version's writes.
      {"universes/.tmp-{ended}-0/", true},
      {"universes/sample-league/universe.json.tmp-{ended}-1", true},
      {"universes/kept/programs.csv.tmp-{ended}-2", true},
      // ... and what SQLite kept beside a save whose file is gone.
      {"saves/gone.sqlite-wal", true},
      {"saves/gone.sqlite-shm", true},
      {"saves/gone.sqlite-journal", true},
      // Another instance's writes still under way.
      {"settings.json.tmp-{running}-3", false},
      {"saves/spring.sqlite.tmp-{running}-8", false},
      {"saves/spring.sqlite.tmp-{running}-8-journal", false},
      {"universes/.tmp-{running}-1/", false},
      // The player's: saves, notes, folders, copies, whatever their names look like.
      {"universes/kept/programs.csv", false},
      {"saves/spring.sqlite", false},
      {"saves/spring.sqlite-wal", false},
      {"saves/spring.sqlite-shm", false},
      {"saves/Gone Copy.sqlite-wal", false},
      {"saves/gone.sqlite-wal.bak", false},
      {"saves/folder.sqlite-wal/", false},
      {"saves/gone.db-wal", false},
      {"saves/notes.tmp-{ended}-3", false},
      {"saves/holiday photos.tmp-{ended}-7/", false},
      {"saves/spring.sqlite.tmp-{ended}-9/", false},
      {"saves/Spring Copy.sqlite.tmp-{ended}-5", false},
      {"saves/tmp-{ended}-5.sqlite", false},
      {"saves/spring.sqlite.tmp-{ended}-5-old", false},
      {"notes.tmp-{ended}-1", false},
      {"settings.json.tmp-x-1", false},
      {"saves.tmp-{ended}-2/", false},
      {"logs/mylog.tmp-{ended}-9", false},
      {"logs/app.log.tmp-{ended}-2", false},
      {"universes/mine/notes.tmp-draft", false},
      {"universes/mine/notes.txt.tmp-{ended}-1", false},
      {"universes/mine.tmp-{ended}-1/", false},
      {"universes/My Copy/programs.csv.tmp-{ended}-1", false},
      {"universes/.tmp-{ended}-2/notes.txt", false},
      // Our forms with numbers we never write (leading zeros).
      {"saves/my-save.sqlite.tmp-0{ended}-1", false},
      {"saves/my-save.sqlite.tmp-0{ended}-1-wal", false},
      {"settings.json.tmp-{ended}-007", false},
      {"logs/acknowledged.tmp-{ended}-00", false},
      {"universes/.tmp-0{ended}-24/", false},
      {"universes/kept/programs.csv.tmp-{ended}-01", false},
  };
  const std::string ended = std::to_string(test::ended_process_id());
  // The test's own process is certain to be running, so its id marks writes that must be left
  // alone.
  const std::string running = std::to_string(::getpid());
  // Puts the process id in place of the mark: with 4711 as the ended one,
  // "settings.json.tmp-{ended}-3" becomes "settings.json.tmp-4711-3", and "tmp-0{ended}-1" becomes
  // "tmp-04711-1", the form with a leading zero. Each mark is replaced once, at its first place.
  const auto path_of = [&](std::string path) {
    for (auto [mark, pid] : {std::pair{"{ended}", ended}, std::pair{"{running}", running}})
      if (auto at = path.find(mark); at != std::string::npos)
        path.replace(at, std::string_view(mark).size(), pid);
    return dir.data() / path;
  };
  for (const Entry& entry : entries) {
    const fs::path path = path_of(entry.path);
    // A path that ends in "/" has an empty filename, which is how folders are told from files here
    // and in the check below.
    write_file(path.filename().empty() ? path / "universe.json" : path, "{");
  }
  // Completes the folder that also holds notes.txt. The file in it that could be swept must stay
  // because of the one that can't.
  write_file(path_of("universes/.tmp-{ended}-2/universe.json"), "{");

  platform::setup_app(context);

  for (const Entry& entry : entries) {
    const fs::path path = path_of(entry.path);
    std::error_code error;
    // symlink_status looks at the entry itself without following a link, and the error code keeps
    // a missing path from throwing.
    EXPECT_EQ(fs::exists(fs::symlink_status(path, error)), !entry.swept) << entry.path;
    if (!entry.swept && path.filename().empty()) {
      EXPECT_TRUE(fs::exists(path / "universe.json")) << entry.path << " stays whole";
    }
  }
  // The one file in it was swept, so it is empty now, yet only temporary folders may be removed.
  EXPECT_TRUE(fs::is_directory(dir.data() / "universes" / "sample-league"))
      << "a folder the player may have made stays";
  EXPECT_TRUE(fs::exists(path_of("universes/.tmp-{ended}-2/universe.json")))
      << "a folder holding more than universe files stays whole";
  EXPECT_TRUE(platform->calls().empty()) << "the half-written settings were never read";
}

// Another running game holds the folder: this start fixes, sweeps and reads nothing of it.
TEST_F(Setup, AStartRefusedTheDataFolderLeavesItAlone) {
  // Named as a write of an ended run, so a start that owns the folder would sweep it. That makes
  // it show whether the refused start did any work.
  const fs::path leftover =
      dir.data() / ("settings.json.tmp-" + std::to_string(test::ended_process_id()) + "-0");
  write_file(leftover, "{");
  std::optional<platform::DataFolderLock> running = platform::DataFolderLock::take(dir.data());
  ASSERT_TRUE(running);

  std::optional<platform::DataFolderLock> second;
  // A refused start returns false, leaves the lock argument empty and doesn't settle the data
  // folder's path.
  EXPECT_FALSE(platform::setup_holding_data_folder(context, second));
  EXPECT_FALSE(second);
  EXPECT_FALSE(platform::data_dir());
  EXPECT_TRUE(fs::exists(leftover)) << "swept under another game";

  // Gives the lock up. The same call then succeeds and passes its lock out through the argument,
  // so the caller goes on holding the folder after setup returns.
  running.reset();
  EXPECT_TRUE(platform::setup_holding_data_folder(context, second));
  EXPECT_TRUE(second);
  EXPECT_FALSE(fs::exists(leftover));
}

// The whole list of calls is compared, so one more window call would fail the test.
TEST_F(Setup, AppliesFullscreenOnlyWhenSet) {
  write_file(dir.data() / "settings.json", R"({"fullscreen": true})");
  platform::setup_app(context);
  EXPECT_EQ(platform->calls(), std::vector<std::string>{"set_fullscreen true"});
}

// Off sends no call at all, not a "false". The second setting is on to show that it doesn't reach
// the window either.
TEST_F(Setup, LeavesTheWindowAloneWhenFullscreenIsOff) {
  write_file(dir.data() / "settings.json", R"({"fullscreen": false, "reduce_motion": true})");
  platform::setup_app(context);
  EXPECT_TRUE(platform->calls().empty());
}

}  // namespace
}  // namespace app
