#include "app/platform/file_io.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/error.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app::platform {
namespace {

TEST(TemporaryNames, AreKnownAsLeftoversAndNothingElseIs) {
  for (const std::string& name :
       std::vector<std::string>{temporary_name("settings.json"), temporary_name(""),
                                "universe.json.tmp-1-0", ".tmp-4242-17"})
    EXPECT_TRUE(is_temporary_leftover(name)) << name;
  for (const char* name : {"settings.json", "settings.json.tmp-", "settings.json.tmp-1",
                           "settings.json.tmp-1-", "settings.json.tmp--1", "settings.json.tmp-a-1",
                           "settings.json.tmp-1-2.bak", "notes.tmp-draft", "tmp-1-2", ""})
    EXPECT_FALSE(is_temporary_leftover(name)) << name;
  EXPECT_NE(temporary_name("a"), temporary_name("a")) << "each call its own name";
}

TEST(ReplaceFileAtomically, LeavesOnlyTheNewFile) {
  test::ScopedDataDir dir;
  fs::create_directories(dir.data());
  replace_file_atomically(dir.data() / "settings.json", "old");
  replace_file_atomically(dir.data() / "settings.json", "new");
  EXPECT_EQ(read_text_file(dir.data() / "settings.json"), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.data())) ++entries;
  EXPECT_EQ(entries, 1);
  EXPECT_THROW(write_new_synced_file(dir.data() / "settings.json", "again"), AppError)
      << "an existing file is never replaced";
  EXPECT_EQ(read_text_file(dir.data() / "settings.json"), "new");
}

}  // namespace
}  // namespace app::platform
