/*
 * Checks the log from its time stamps up to the log_error command. append_log stamps a line and
 * adds it to app.log, first moving a log above the limit to app.old.log; log_error goes through
 * dispatch::invoke and puts an escaped, length-bounded "ui: " line in the same file. A
 * ScopedDataDir has to exist before a line is logged, because lines are dropped until the data
 * folder is fixed.
 */
#include "app/platform/log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "app/dispatch/invoke.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

// A log that can't be read becomes "<missing>", so a comparison fails with a readable text instead
// of using an empty optional.
std::string read(const std::filesystem::path& path) {
  return platform::read_text_file(path).value_or("<missing>");
}

// The folder is made first because ofstream doesn't create one. The stream is a temporary, closed
// at the end of its statement, so the file has its full size on return.
void write_bytes(const std::filesystem::path& path, std::size_t size, char fill) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(size, fill);
}

// The century rows are both 59 days after January 1 of their year: in 2000 that is February 29, in
// 2100 it is already March 1. The 14:05:09 row shows that single digits are padded with a zero.
TEST(LogTimestamp, FormatsUtcCivilTime) {
  struct Case {
    std::uint64_t seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01 00:00:00 UTC"},
      {1835481599, "2028-02-29 23:59:59 UTC"},  // leap day, last second
      {1835481600, "2028-03-01 00:00:00 UTC"},
      {1803909909, "2027-03-01 14:05:09 UTC"},
      {951782400, "2000-02-29 00:00:00 UTC"},   // century leap year
      {4107542400, "2100-03-01 00:00:00 UTC"},  // 2100 is not a leap year
  };
  for (const auto& c : cases) EXPECT_EQ(platform::format_utc(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(platform::log_line(1803909909, "ui: Network error"),
            "[2027-03-01 14:05:09 UTC] ui: Network error");
}

// The test makes no logs folder itself, so append_log must. The second line of "second\nspans
// lines" carries no stamp of its own, and the match covers the whole file, so nothing else may be
// in it.
TEST(AppendLog, WritesStampedLinesAndCreatesTheLogsFolder) {
  test::ScopedDataDir dir;
  platform::append_log("first");
  platform::append_log("second\nspans lines");  // callers' own text is written unchanged
  const std::string text = read(dir.logs() / "app.log");
  std::regex line(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} UTC\] first\n)"
                  R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} UTC\] second\nspans lines\n)");
  EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST(AppendLog, DropsLinesBeforeTheDataFolderIsFixed) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  platform::append_log("dropped");
  EXPECT_FALSE(std::filesystem::exists(dir.data()));
}

// The size before the append decides. A log of 999,999 bytes is taken past a million by this line
// and still stays, as does one of exactly 1,000,000; one byte more and it is moved first.
TEST(AppendLog, RotatesOnlyAboveTheLimit) {
  struct Case {
    std::size_t existing;
    bool rotates;
  } cases[] = {{999'999, false}, {1'000'000, false}, {1'000'001, true}};
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    write_bytes(dir.logs() / "app.log", c.existing, 'x');
    // Five bytes tell the older log apart from the moved one, whose size would be 1,000,001.
    write_bytes(dir.logs() / "app.old.log", 5, 'o');
    platform::append_log("next");
    const auto current = std::filesystem::file_size(dir.logs() / "app.log");
    const auto old = std::filesystem::file_size(dir.logs() / "app.old.log");
    if (c.rotates) {
      EXPECT_EQ(old, c.existing) << "the full log replaces the older one";
      // Time 0 serves for the size because stamps of four-digit years are equally long: 26 bytes
      // of stamp, 4 of "next" and the newline make 31.
      EXPECT_EQ(current, platform::log_line(0, "next").size() + 1)
          << "a new log starts with this line";
    } else {
      EXPECT_EQ(old, 5u) << c.existing;
      EXPECT_GT(current, c.existing) << c.existing;
    }
  }
}

// Four threads write 50 lines each, less than 9,000 bytes together, so no rotation takes lines out
// of app.log. The pattern catches lines mixed into one another and the count catches lost ones;
// the order between threads is left open.
TEST(AppendLog, ConcurrentLinesStayWhole) {
  test::ScopedDataDir dir;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i)
        platform::append_log("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& thread : threads) thread.join();
  std::istringstream lines(read(dir.logs() / "app.log"));
  std::regex whole(R"(\[[^\]]+ UTC\] thread \d line \d+)");
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(std::regex_match(line, whole)) << line;
  EXPECT_EQ(count, 200);
}

TEST(LogError, AppendsOneTextLineWithEveryControlCharacterEscaped) {
  struct Case {
    std::string message;
    std::string logged;
  } cases[] = {
      {"Network error", "ui: Network error"},
      {"", "ui: "},
      {"first\nsecond", "ui: first\\nsecond"},
      {"a\r\nb\rc", "ui: a\\r\\nb\\rc"},
      {std::string("ab\0cd", 5), "ui: ab\\u0000cd"},
      {"\x1b[31mred\x1b[0m", "ui: \\u001b[31mred\\u001b[0m"},
      {"tab\there\x01\x1f\x7f", "ui: tab\\there\\u0001\\u001f\\u007f"},
      // C1 controls (U+0080..U+009F, two bytes each) are escaped; other letters stay as they are.
      {"\xc2\x9b"
       "31m \xc2\x80 \xc2\xa0 \xc3\xa9 \xe2\x80\xa6",
       "ui: \\u009b31m \\u0080 \xc2\xa0 \xc3\xa9 \xe2\x80\xa6"},
      // So are the separators that break a line and the invisible format characters; a
      // character past U+FFFF is written as its two UTF-16 halves.
      {"a\u2028b\u2029c", "ui: a\\u2028b\\u2029c"},
      {"\u202etxt.exe \u200bx\ufeff\u2066", "ui: \\u202etxt.exe \\u200bx\\ufeff\\u2066"},
      {"tag\U000E0041 \U0001F600", "ui: tag\\udb40\\udc41 \U0001F600"},
      // Bytes that aren't UTF-8 stay as they are.
      {"\xff\xc2 \xe2\x80", "ui: \xff\xc2 \xe2\x80"},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps the log down to the one line under test.
    test::ScopedDataDir dir;
    AppContext context;
    dispatch::Reply reply = dispatch::invoke(context, "log_error", Json{{"message", c.message}});
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.value, nullptr);
    const std::string text = read(dir.logs() / "app.log");
    // The stamp with its brackets and the space after it is 26 bytes. Stopping here on a shorter
    // text, such as "<missing>", keeps substr from throwing.
    ASSERT_GE(text.size(), 26u);
    EXPECT_EQ(text.substr(26), c.logged + "\n") << "one line: " << text;
  }
}

// The message is 52,428,800 bytes and the "ui: " before it adds 4, so the count in the cut note is
// that of the whole line before cutting.
TEST(LogError, AHugeMessageIsCutSoTheLogStaysNearItsLimit) {
  test::ScopedDataDir dir;
  // Exactly at the limit is not above it, so the first message still lands in this file.
  write_bytes(dir.logs() / "app.log", platform::kLogRotateBytes, 'x');  // full, not yet rotated
  AppContext context;
  const std::string huge(50 * 1024 * 1024, 'm');
  ASSERT_TRUE(dispatch::invoke(context, "log_error", Json{{"message", huge}}).ok);
  const auto size = std::filesystem::file_size(dir.logs() / "app.log");
  EXPECT_LT(size, 1'100'000u);
  const std::string text = read(dir.logs() / "app.log");
  EXPECT_TRUE(text.ends_with("m [cut: 52428804 bytes in all]\n")) << text.substr(text.size() - 60);

  // The first message has pushed the log over the limit, so this one moves it to app.old.log
  // unchanged and starts a new file.
  ASSERT_TRUE(dispatch::invoke(context, "log_error", Json{{"message", huge}}).ok);
  EXPECT_LT(std::filesystem::file_size(dir.logs() / "app.log"), 100'000u) << "rotated first";
  EXPECT_EQ(std::filesystem::file_size(dir.logs() / "app.old.log"), size);
}

// A missing, numeric or null message is refused before the logs folder is made, and the error
// names the argument. Null is not taken as empty text, which log_error does accept.
TEST(LogError, BadArgumentsWriteNothing) {
  for (const Json& args : {Json::object(), Json{{"message", 3}}, Json{{"message", nullptr}}}) {
    test::ScopedDataDir dir;
    AppContext context;
    dispatch::Reply reply = dispatch::invoke(context, "log_error", args);
    EXPECT_FALSE(reply.ok) << args;
    EXPECT_NE(reply.error.find("message"), std::string::npos) << reply.error;
    EXPECT_FALSE(std::filesystem::exists(dir.logs())) << args;
  }
}

}  // namespace
}  // namespace app
