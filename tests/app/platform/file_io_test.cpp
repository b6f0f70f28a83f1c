#include "app/platform/file_io.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "app/error.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app::platform {
namespace {

TEST(TemporaryNames, TakeApartIntoTargetAndProcessAndNothingElseDoes) {
  const pid_t self = ::getpid();
  struct Case {
    std::string name;
    std::string target;
    pid_t pid;
  } cases[] = {
      {temporary_name("settings.json"), "settings.json", self},
      {temporary_name(""), "", self},
      {"universe.json.tmp-1-0", "universe.json", 1},
      {".tmp-4242-17", "", 4242},
      {"a.tmp-b.tmp-7-8", "a.tmp-b", 7},
      {"a.tmp-10-0", "a", 10},
      {"a.tmp-7-4294967295", "a", 7},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_temporary_name(c.name);
    ASSERT_TRUE(parsed) << c.name;
    EXPECT_EQ(parsed->target, c.target) << c.name;
    EXPECT_EQ(parsed->pid, c.pid) << c.name;
  }
  for (const char* name :
       {"settings.json", "settings.json.tmp-", "settings.json.tmp-1", "settings.json.tmp-1-",
        "settings.json.tmp--1", "settings.json.tmp-a-1", "settings.json.tmp-1-2.bak",
        "settings.json.tmp-1-2-3", "settings.json.tmp-0-1", "settings.json.tmp-99999999999-1",
        "notes.tmp-draft", "tmp-1-2", "",
        // Numbers temporary_name never writes: leading zeros, a count past unsigned.
        "settings.json.tmp-01-1", "settings.json.tmp-1-007", "settings.json.tmp-1-00",
        ".tmp-042-24", "settings.json.tmp-00-1", "settings.json.tmp-1-4294967296",
        "settings.json.tmp-+1-2", "settings.json.tmp-1-+2"})
    EXPECT_FALSE(parse_temporary_name(name)) << name;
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
