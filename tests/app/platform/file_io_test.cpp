/*
 * Checks the helpers that build and take apart temporary file names, replace a file's content, and
 * read a file within a size bound. A temporary name carries its target, a process number and a
 * count, so names just made and names written by hand both go through the parser. The tests on
 * real files work in a ScopedDataDir: its data folder holds the files, and its logs folder holds
 * the app.log where a passed-over file is reported.
 */
#include "app/platform/file_io.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "app/error.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app::platform {
namespace {

// The form is the target, ".tmp-", the process number, "-" and a count. The name splits at the
// last ".tmp-", so "a.tmp-b.tmp-7-8" gives target "a.tmp-b" and process 7. An empty target is
// accepted, and so is 4294967295, the largest 32-bit unsigned count.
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
  // Process 0 is refused, and so is 99999999999, which doesn't fit a 32-bit process number.
  // "tmp-1-2" fails for want of the leading dot.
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
  // Target and process are the same in both calls, so the count has to differ.
  EXPECT_NE(temporary_name("a"), temporary_name("a")) << "each call its own name";
}

TEST(ReplaceFileAtomically, LeavesOnlyTheNewFile) {
  test::ScopedDataDir dir;
  fs::create_directories(dir.data());
  replace_file_atomically(dir.data() / "settings.json", "old");
  replace_file_atomically(dir.data() / "settings.json", "new");
  EXPECT_EQ(read_text_file(dir.data() / "settings.json"), "new");
  int entries = 0;
  // A temporary file left behind by either replacement would be counted here too.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.data())) ++entries;
  EXPECT_EQ(entries, 1);
  // The read that follows shows that the refusal also leaves the old content whole.
  EXPECT_THROW(write_new_synced_file(dir.data() / "settings.json", "again"), AppError)
      << "an existing file is never replaced";
  EXPECT_EQ(read_text_file(dir.data() / "settings.json"), "new");
}

// Only a regular file, or a link to one, is read, and only up to the bound: a link to an endless
// device, a FIFO nobody writes, a folder or a file past the bound is passed over and logged,
// without waiting on it or reading past the bound.
TEST(ReadTextFile, ReadsOnlyARegularFileWithinItsBound) {
  test::ScopedDataDir dir;
  const fs::path folder = dir.data();
  constexpr std::size_t kLimit = 16;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // An empty file gives an optional that holds "", which is not the same as none.
    std::optional<std::string> text;  // none: passed over for the reason below
    const char* why = nullptr;
  } cases[] = {
      {"normal", [](const fs::path& p) { test::write_file(p, "a small file"); }, "a small file"},
      {"at-the-bound", [](const fs::path& p) { test::write_file(p, std::string(kLimit, 'x')); },
       std::string(kLimit, 'x')},
      {"empty", [](const fs::path& p) { test::write_file(p, ""); }, ""},
      {"link-to-a-file",
       [&](const fs::path& p) {
         test::write_file(folder / "target", "linked");
         fs::create_symlink(folder / "target", p);
       },
       "linked"},
      {"oversized", [](const fs::path& p) { test::write_file(p, std::string(kLimit + 1, 'x')); },
       std::nullopt, "larger than 16 bytes"},
      {"link-to-dev-zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       std::nullopt, "not a regular file"},
      {"dev-null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, std::nullopt,
       "not a regular file"},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, std::nullopt,
       "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, std::nullopt,
       "not a regular file"},
  };
  fs::create_directories(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder / c.name;
    c.make(path);
    std::string error;
    // Sixteen bytes equal the bound and are read; seventeen are one past it and give none.
    EXPECT_EQ(read_text_file(path, &error, kLimit), c.text);
    // The log is read without a bound, since one stamped line is already longer than sixteen
    // bytes. The cases share this log, so the search is for the case's own path with the colon
    // after it.
    const auto log = read_text_file(dir.logs() / "app.log").value_or("");
    const std::string line = "passed over " + path.string() + ": ";
    if (c.text) {
      EXPECT_EQ(log.find(line), std::string::npos) << log;
    } else {
      // The caller gets the same reason that ends the log line.
      EXPECT_EQ(error, c.why);
      EXPECT_NE(log.find(line + c.why + "\n"), std::string::npos) << log;
    }
  }
  std::string error;
  EXPECT_FALSE(read_text_file(folder / "missing", &error, kLimit));
  EXPECT_EQ(error, std::strerror(ENOENT)) << "a missing file is no news";
  // The seventeen bytes refused above come back whole once the limit argument is left out.
  EXPECT_EQ(read_text_file(folder / "oversized"), std::string(kLimit + 1, 'x'))
      << "unbounded unless a bound is given";
}

}  // namespace
}  // namespace app::platform
