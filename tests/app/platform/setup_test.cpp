#include "app/platform/setup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

using test::write_file;

std::string log_after_stamp(const test::ScopedDataDir& dir) {
  auto text = platform::read_text_file(dir.logs() / "app.log");
  return text ? text->substr(26) : "<no log>";
}

struct Setup : ::testing::Test {
  test::ScopedDataDir dir{test::ScopedDataDir::Fix::No};
  std::shared_ptr<test::RecordingPlatform> platform = std::make_shared<test::RecordingPlatform>();
  AppContext context;
  Setup() { context.platform = platform; }
  fs::path earlier(int i) const { return dir.share() / platform::kEarlierIdentifiers[i]; }
};

TEST_F(Setup, FirstStartMovesNothingAndFixesTheFolder) {
  platform::setup_app(context);
  EXPECT_EQ(platform::data_dir(), dir.data());
  EXPECT_FALSE(fs::exists(dir.data())) << "setup creates no folder";
  EXPECT_TRUE(platform->calls().empty());
}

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
    bool data_exists, first_is_file, first_is_folder, second_is_folder;
    int moved_from;  // -1: nothing moves
  } cases[] = {
      {"neither earlier folder", false, false, false, false, -1},
      {"both earlier folders", false, false, true, true, 0},
      {"first is a plain file", false, true, false, true, 1},
      {"data folder already there", true, false, true, true, -1},
  };
  for (const auto& c : cases) {
    test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
    const fs::path first = dir.share() / platform::kEarlierIdentifiers[0],
                   second = dir.share() / platform::kEarlierIdentifiers[1];
    if (c.data_exists) write_file(dir.data() / "settings.json", "{}");
    if (c.first_is_file) write_file(first, "file");
    if (c.first_is_folder) write_file(first / "saves" / "x.db", "first");
    if (c.second_is_folder) write_file(second / "saves" / "x.db", "second");
    auto outcome = platform::move_earlier_data_folder(dir.data());
    if (c.moved_from < 0) {
      EXPECT_FALSE(outcome) << c.name;
      EXPECT_EQ(fs::exists(dir.data() / "saves"), false) << c.name;
    } else {
      ASSERT_TRUE(outcome) << c.name;
      EXPECT_TRUE(outcome->moved) << c.name;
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
  auto refuse = [](const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::cross_device_link);
  };
  auto outcome = platform::move_earlier_data_folder(dir.data(), refuse);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->moved) << outcome->error;
  EXPECT_EQ(platform::read_text_file(dir.data() / "saves" / "x.db"), "save");
  EXPECT_FALSE(fs::exists(first));
}

TEST(EarlierDataFolder, FailedCopyKeepsTheEarlierFolder) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  const fs::path first = dir.share() / platform::kEarlierIdentifiers[0];
  write_file(first / "saves" / "x.db", "save");
  // A link to a folder is copied as a file, which can't work: the copy stops there.
  fs::create_directory_symlink(first / "saves", first / "linked");
  auto refuse = [](const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::cross_device_link);
  };
  auto outcome = platform::move_earlier_data_folder(dir.data(), refuse);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->moved);
  EXPECT_FALSE(outcome->error.empty());
  EXPECT_EQ(platform::read_text_file(first / "saves" / "x.db"), "save")
      << "the earlier folder is untouched";
  EXPECT_TRUE(fs::exists(dir.data())) << "the partly filled data folder stays";
  EXPECT_FALSE(platform::move_earlier_data_folder(dir.data(), refuse))
      << "the next start tries nothing";
}

TEST_F(Setup, SweepsAwayTheLeftoversOfWritesCutShort) {
  const fs::path universes = dir.data() / "universes";
  // Killed writes: a universe folder before its rename, a file before its rename (also in a
  // folder of an earlier version that wrote files one by one), settings and the dismissal mark.
  write_file(universes / ".tmp-4242-0" / "universe.json", R"({"name": "Half")");
  write_file(universes / "sample-league" / "universe.json.tmp-4242-1", "{");
  write_file(universes / "kept" / "programs.csv.tmp-4242-2", "conference,sch");
  write_file(universes / "kept" / "programs.csv", "conference,school\n");
  write_file(dir.data() / "settings.json.tmp-4242-3", R"({"fullscreen": tr)");
  write_file(dir.logs() / "acknowledged.tmp-4242-4", "17");
  // A new save killed before it took its name, with what SQLite keeps beside it.
  const fs::path saves = dir.data() / "saves";
  const std::vector<std::string> half_built = {
      "spring.sqlite.tmp-4242-5", "spring.sqlite.tmp-4242-5-wal", "spring.sqlite.tmp-4242-5-shm",
      "spring.sqlite.tmp-4242-5-journal", "autumn.sqlite.tmp-4242-6-wal"};
  for (const std::string& name : half_built) write_file(saves / name, "SQLite format 3");
  // The player's saves and their companions stay, and so do names that only look alike.
  const std::vector<std::string> kept = {"spring.sqlite", "spring.sqlite-wal", "spring.sqlite-shm",
                                         "tmp-4242-5.sqlite", "spring.sqlite.tmp-4242-5-old"};
  for (const std::string& name : kept) write_file(saves / name, "SQLite format 3");
  // Names that only look alike are the player's, and an empty folder isn't a leftover.
  write_file(universes / "mine" / "notes.tmp-draft", "mine");
  write_file(dir.data() / "settings.json.tmp-x-1", "mine");
  fs::create_directories(universes / "empty");

  platform::setup_app(context);

  EXPECT_FALSE(fs::exists(universes / ".tmp-4242-0"));
  EXPECT_FALSE(fs::exists(universes / "sample-league")) << "held nothing but a leftover";
  EXPECT_FALSE(fs::exists(universes / "kept" / "programs.csv.tmp-4242-2"));
  EXPECT_TRUE(fs::exists(universes / "kept" / "programs.csv"));
  EXPECT_FALSE(fs::exists(dir.data() / "settings.json.tmp-4242-3"));
  EXPECT_FALSE(fs::exists(dir.logs() / "acknowledged.tmp-4242-4"));
  EXPECT_TRUE(fs::exists(universes / "mine" / "notes.tmp-draft"));
  EXPECT_TRUE(fs::exists(dir.data() / "settings.json.tmp-x-1"));
  EXPECT_TRUE(fs::is_directory(universes / "empty"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(saves))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> kept_sorted = kept;
  std::sort(kept_sorted.begin(), kept_sorted.end());
  EXPECT_EQ(left, kept_sorted);
  EXPECT_TRUE(platform->calls().empty()) << "the half-written settings were never read";
}

TEST_F(Setup, AppliesFullscreenOnlyWhenSet) {
  write_file(dir.data() / "settings.json", R"({"fullscreen": true})");
  platform::setup_app(context);
  EXPECT_EQ(platform->calls(), std::vector<std::string>{"set_fullscreen true"});
}

TEST_F(Setup, LeavesTheWindowAloneWhenFullscreenIsOff) {
  write_file(dir.data() / "settings.json", R"({"fullscreen": false, "reduce_motion": true})");
  platform::setup_app(context);
  EXPECT_TRUE(platform->calls().empty());
}

}  // namespace
}  // namespace app
