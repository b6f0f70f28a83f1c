/*
 * Stores and loads the window size in a scratch data folder and checks that whatever can't be used
 * reads as no size. The first test covers the contents of the file, the second what kind of file
 * it is and how large. A failed load is an empty result and not an exception, so a start can go on
 * without a kept size.
 */
#include "app/platform/window_size_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(WindowSizeFile, KeepsTheSizeAndReadsAnythingElseAsNone) {
  test::ScopedDataDir dir;
  EXPECT_FALSE(platform::load_window_size()) << "nothing kept yet";
  platform::store_window_size({1200, 700});
  const auto kept = platform::load_window_size();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 1200);
  EXPECT_EQ(kept->height, 700);
  // In turn: an empty file, the wrong JSON type, a missing height, a zero width, a fraction and a
  // number given as text. One bad side is enough to drop both.
  for (const char* text :
       {"", "[]", "{\"width\": 1200}", "{\"width\": 0, \"height\": 700}",
        "{\"width\": 1200.5, \"height\": 700}", "{\"width\": \"1200\", \"height\": 700}"}) {
    test::write_file(dir.data() / platform::kWindowFileName, text);
    EXPECT_FALSE(platform::load_window_size()) << text;
  }
}

// window.json linked to an endless device, a FIFO nobody writes or a file past the bound: the
// start reads none of it and waits on none of it, and says so in the log.
TEST(WindowSizeFile, OnlyARegularFileWithinTheBoundIsRead) {
  test::ScopedDataDir dir;
  const fs::path file = dir.data() / platform::kWindowFileName;
  const std::string kept = "{\"width\": 1200, \"height\": 700}";
  struct Case {
    const char* what;
    // Runs inside the loop, after the folder exists and the last case's file is gone.
    std::function<void()> make;
  } cases[] = {
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"past the bound",
       [&] { test::write_file(file, kept + std::string(platform::kMaxKeptFileBytes, ' ')); }},
  };
  fs::create_directories(dir.data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the line logged for an earlier case would satisfy the search below.
    fs::remove(dir.logs() / "app.log");
    // Removes the link itself and not the device it points to. On the first round there is nothing
    // to remove, which isn't an error.
    fs::remove(file);
    c.make();
    EXPECT_FALSE(platform::load_window_size());
    const auto log = platform::read_text_file(dir.logs() / "app.log").value_or("");
    EXPECT_NE(log.find("passed over " + file.string() + ": "), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace app
