#include "app/platform/window_size_file.hpp"

#include <gtest/gtest.h>

#include "app/platform/paths.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

TEST(WindowSizeFile, KeepsTheSizeAndReadsAnythingElseAsNone) {
  test::ScopedDataDir dir;
  EXPECT_FALSE(platform::load_window_size()) << "nothing kept yet";
  platform::store_window_size({1200, 700});
  const auto kept = platform::load_window_size();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->width, 1200);
  EXPECT_EQ(kept->height, 700);
  for (const char* text :
       {"", "[]", "{\"width\": 1200}", "{\"width\": 0, \"height\": 700}",
        "{\"width\": 1200.5, \"height\": 700}", "{\"width\": \"1200\", \"height\": 700}"}) {
    test::write_file(dir.data() / platform::kWindowFileName, text);
    EXPECT_FALSE(platform::load_window_size()) << text;
  }
}

}  // namespace
}  // namespace app
