/*
 * Checks where the data folder is put and how a directory tree is copied, using real files under a
 * ScopedDataDir that each test makes for itself. The folder tests change XDG_DATA_HOME and compare
 * the computed paths, then check that the fixed folder can't be fixed again. The copy tests build
 * a small tree, copy it and read the result back, or give a source or destination that can't work
 * and expect an error.
 */
#include "app/platform/paths.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

using test::write_file;

TEST(DataFolder, FollowsXdgDataHomeElseHome) {
  test::ScopedDataDir dir;
  const fs::path home = dir.root() / "home";
  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  } cases[] = {
      {dir.share().string(), dir.share() / platform::kAppIdentifier},
      {std::nullopt, home / ".local/share" / platform::kAppIdentifier},
      {"", home / ".local/share" / platform::kAppIdentifier},
      {"relative/share",
       home / ".local/share" / platform::kAppIdentifier},  // relative values are ignored
  };
  for (const auto& c : cases) {
    // An unset variable (nullopt) and an empty one are separate cases, but both must fall back to
    // the folder under home.
    test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(platform::data_folder_from_home(), c.expected) << c.xdg.value_or("<unset>");
    // The expected folder changes from case to case within one process, so these two must follow
    // the variable at each call and not keep an earlier answer.
    EXPECT_EQ(platform::saves_dir(), c.expected / "saves");
    EXPECT_EQ(platform::universes_dir(), c.expected / "universes");
  }
  EXPECT_FALSE(fs::exists(dir.data())) << "path functions create nothing";
}

TEST(DataFolder, IsFixedOnlyOnce) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  EXPECT_EQ(platform::data_dir(), std::nullopt);
  platform::fix_data_dir(dir.root() / "first");
  // A later call is ignored without failing: the first folder stays, so paths already handed out
  // remain right.
  platform::fix_data_dir(dir.root() / "second");
  EXPECT_EQ(platform::data_dir(), dir.root() / "first");
}

TEST(CopyDirRecursive, CopiesTheTreeWithPermissions) {
  test::ScopedDataDir dir;
  const fs::path from = dir.root() / "from";
  write_file(from / "a.txt", "alpha");
  write_file(from / "saves" / "one.db", "one");
  write_file(from / "saves" / "deeper" / "two.db", "two");
  fs::create_directories(from / "empty");
  ::chmod((from / "a.txt").c_str(), 0600);
  fs::create_symlink(from / "a.txt", from / "link.txt");

  const fs::path to = dir.root() / "new" / "to";  // parents are created
  // The return value is the error, so false means that the whole tree was copied.
  ASSERT_FALSE(platform::copy_dir_recursive(from, to));
  EXPECT_EQ(platform::read_text_file(to / "a.txt"), "alpha");
  EXPECT_EQ(platform::read_text_file(to / "saves" / "one.db"), "one");
  EXPECT_EQ(platform::read_text_file(to / "saves" / "deeper" / "two.db"), "two");
  EXPECT_TRUE(fs::is_directory(to / "empty"));
  // Mode 0600 is narrower than a newly created file usually gets, so a copy that moved only the
  // bytes would fail here.
  EXPECT_EQ(fs::status(to / "a.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::is_symlink(to / "link.txt")) << "links are followed";
  EXPECT_EQ(platform::read_text_file(to / "link.txt"), "alpha");
}

TEST(CopyDirRecursive, ReportsTheFirstError) {
  test::ScopedDataDir dir;
  EXPECT_TRUE(platform::copy_dir_recursive(dir.root() / "missing", dir.root() / "to"));
  write_file(dir.root() / "file", "x");
  EXPECT_TRUE(platform::copy_dir_recursive(dir.root() / "home", dir.root() / "file"))
      << "destination is a file";
}

}  // namespace
}  // namespace app
