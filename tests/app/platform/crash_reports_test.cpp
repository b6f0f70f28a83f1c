#include "app/platform/crash_reports.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "app/dispatch/invoke.hpp"
#include "app/platform/bounded_text.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

using test::write_file;

struct CrashReports : ::testing::Test {
  test::ScopedDataDir dir;
  AppContext context;
  dispatch::Reply call(const char* name, const Json& args = Json::object()) {
    return dispatch::invoke(context, name, args);
  }
};

TEST_F(CrashReports, ReportTextHasItsSixParts) {
  dispatch::Reply reply = call("report_crash", {{"message", ""}, {"detail", ""}});
  ASSERT_TRUE(reply.ok) << reply.error;
  const std::regex form(
      "Corvane: College Rizadode 0\\.5\\.1\n"
      "UI error: \n"
      "When: \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} UTC\n"
      "System: linux \\w+\n"
      "\n"
      "\n");
  EXPECT_TRUE(std::regex_match(reply.value.get<std::string>(), form)) << reply.value;
  auto reports = platform::list_crash_reports(dir.logs());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(platform::read_text_file(reports[0].second), reply.value.get<std::string>());

  const std::string text = platform::crash_report_text("Panic", "boom", "line one\nline two");
  EXPECT_TRUE(text.ends_with("\n\nline one\nline two\n")) << text;
  EXPECT_NE(text.find("\nPanic: boom\n"), std::string::npos);
}

TEST_F(CrashReports, HugeTextsAreCutBeforeTheReportIsWritten) {
  const std::string huge(50 * 1024 * 1024, 'd');
  dispatch::Reply reply = call("report_crash", {{"message", huge}, {"detail", huge}});
  ASSERT_TRUE(reply.ok) << reply.error;
  auto reports = platform::list_crash_reports(dir.logs());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_LT(fs::file_size(reports[0].second), 1'100'000u);
  const std::string text = reply.value.get<std::string>();
  EXPECT_NE(text.find("d [cut: 52428800 bytes in all]\nWhen: "), std::string::npos);
  EXPECT_TRUE(text.ends_with("\n\n [cut: 52428800 bytes in all]\n"))
      << "the message took the whole bound";
}

// Message and detail come from the page: they are shown on the next start, so they must read as
// they show (no reversed text, no bell, no forged "When:" line) and stay as short as a log line.
TEST_F(CrashReports, TextsFromThePageAreEscapedAndBoundedAsALogLine) {
  const std::string bells(20 * 1024, '\a');
  std::string written_bells;  // 122,880 bytes
  for (std::size_t i = 0; i < bells.size(); ++i) written_bells += "\\u0007";
  struct Case {
    std::string message, detail;
    std::string line, shown_detail;  // the report's second line and its detail
  } cases[] = {
      {"a\u202eb\a", "at f\r\nat g\x1b", "UI error: a\\u202eb\\u0007", "at f\\r\nat g\\u001b"},
      {"two\nWhen: 1970-01-01 00:00:00 UTC", "\u2028\nlast\n",
       "UI error: two\\nWhen: 1970-01-01 00:00:00 UTC", "\\u2028\nlast\n"},
      // Message and detail share one bound.
      {"m", bells, "UI error: m",
       written_bells.substr(0, platform::kMaxWrittenText - 1) + " [cut: 122880 bytes in all]"},
      {bells, "d",
       "UI error: " + written_bells.substr(0, platform::kMaxWrittenText) +
           " [cut: 122880 bytes in all]",
       " [cut: 1 bytes in all]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.substr(0, 20));
    fs::remove_all(dir.logs());
    dispatch::Reply reply = call("report_crash", {{"message", c.message}, {"detail", c.detail}});
    ASSERT_TRUE(reply.ok) << reply.error;
    const std::string text = reply.value.get<std::string>();
    const auto second = text.find('\n') + 1;
    EXPECT_EQ(text.substr(second, text.find('\n', second) - second), c.line);
    const auto detail = text.find("\n\n") + 2;
    EXPECT_EQ(text.substr(detail), c.shown_detail + "\n");
    EXPECT_LT(text.size(), platform::kMaxWrittenText + 200);
    // The next start offers the report as it was written.
    EXPECT_EQ(call("last_crash").value["report"], text);
  }
}

TEST_F(CrashReports, TwelvePlusOneLeaveTheNewestTen) {
  for (int t = 100; t < 112; ++t)
    write_file(dir.logs() / ("crash-" + std::to_string(t) + ".txt"), "old");
  write_file(dir.logs() / "app.log", "not a report");
  ASSERT_TRUE(call("report_crash", {{"message", "m"}, {"detail", "d"}}).ok);
  auto reports = platform::list_crash_reports(dir.logs());
  ASSERT_EQ(reports.size(), 10u);
  EXPECT_EQ(reports.front().first, 103u);
  EXPECT_EQ(reports[8].first, 111u);
  EXPECT_GE(reports.back().first, platform::unix_seconds_now() - 5);
  EXPECT_TRUE(fs::exists(dir.logs() / "app.log")) << "other files are never pruned";
}

TEST_F(CrashReports, ReportsOfOneSecondNeverOverwriteEachOther) {
  // Retried when the clock ticks over between the writes.
  for (int attempt = 0; attempt < 5; ++attempt) {
    fs::remove_all(dir.logs());
    const std::uint64_t second = platform::unix_seconds_now();
    const std::string stem = "crash-" + std::to_string(second);
    write_file(dir.logs() / (stem + ".txt"), "kept");
    std::vector<fs::path> written;
    for (int i = 0; i < 2; ++i)
      written.push_back(
          platform::write_crash_report(platform::crash_report_text("UI error", "m", "d")));
    if (platform::unix_seconds_now() != second) continue;
    EXPECT_EQ(platform::read_text_file(dir.logs() / (stem + ".txt")), "kept")
        << "an existing report is never replaced";
    EXPECT_EQ(written[0].filename(), stem + "-1.txt");
    EXPECT_EQ(written[1].filename(), stem + "-2.txt");
    return;
  }
  FAIL() << "the clock never held still for a second";
}

// A page that fails in a loop writes many reports in one second: the one offered next start is
// the last written, and pruning keeps the newest ten of them.
TEST_F(CrashReports, TwelveReportsInOneSecondKeepTheNewestTenAndOfferTheLast) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    fs::remove_all(dir.logs());
    const std::uint64_t second = platform::unix_seconds_now();
    for (int i = 0; i < 12; ++i)
      ASSERT_TRUE(
          call("report_crash", {{"message", "report " + std::to_string(i)}, {"detail", ""}}).ok);
    if (platform::unix_seconds_now() != second) continue;
    const std::string stem = "crash-" + std::to_string(second);
    std::vector<std::string> kept;
    for (const auto& [time, path] : platform::list_crash_reports(dir.logs()))
      kept.push_back(path.filename().string());
    std::vector<std::string> newest;
    for (int n = 2; n < 12; ++n) newest.push_back(stem + "-" + std::to_string(n) + ".txt");
    EXPECT_EQ(kept, newest);
    const std::string shown = call("last_crash").value["report"].get<std::string>();
    EXPECT_NE(shown.find("\nUI error: report 11\n"), std::string::npos) << shown;
    return;
  }
  FAIL() << "the clock never held still for a second";
}

// The logs folder is one the player opens: only names of the exact form the game writes are
// reports; anything else there, however close, is the player's and is neither listed nor pruned.
const char* const kPlayersFiles[] = {
    "crash-1.bak",    "crash-3.png",     "crash-4",      "crash-2-notes.txt",
    "crash-17.log",   "crash-+4.txt",    "crash-05.txt", "crash-5-0.txt",
    "crash-5-01.txt", "crash-5-1-2.txt", "crash-5-.txt", "crash-5.txt.bak",
    "crash-5.TXT",    "Crash-5.txt",     "crash-.txt",   "crash-x.txt",
    "crash-+.txt",    "crash--1.txt",    "crash-6x.txt", "crash-18446744073709551616.txt",
    "app.log",        "acknowledged"};

TEST_F(CrashReports, OnlyTheGamesOwnNamesAreListedInReportOrder) {
  for (const char* name : kPlayersFiles) write_file(dir.logs() / name, "");
  for (const char* name : {"crash-5.txt", "crash-5-2.txt", "crash-5-10.txt", "crash-5-1.txt",
                           "crash-0.txt", "crash-18446744073709551615.txt"})
    write_file(dir.logs() / name, "");
  fs::create_directories(dir.logs() / "crash-7.txt");
  fs::create_symlink(dir.logs() / "app.log", dir.logs() / "crash-8.txt");
  auto reports = platform::list_crash_reports(dir.logs());
  std::vector<std::pair<std::uint64_t, std::string>> seen;
  for (const auto& [time, path] : reports) seen.emplace_back(time, path.filename());
  EXPECT_EQ(seen, (std::vector<std::pair<std::uint64_t, std::string>>{
                      {0, "crash-0.txt"},
                      {5, "crash-5.txt"},
                      {5, "crash-5-1.txt"},
                      {5, "crash-5-2.txt"},
                      {5, "crash-5-10.txt"},
                      {18446744073709551615u, "crash-18446744073709551615.txt"}}));
  EXPECT_TRUE(platform::list_crash_reports(dir.root() / "missing").empty());
}

TEST_F(CrashReports, PruningLeavesThePlayersFilesAlone) {
  for (const char* name : kPlayersFiles) write_file(dir.logs() / name, "kept");
  for (int t = 100; t < 112; ++t)
    write_file(dir.logs() / ("crash-" + std::to_string(t) + ".txt"), "old");
  ASSERT_TRUE(call("report_crash", {{"message", "m"}, {"detail", "d"}}).ok);
  EXPECT_EQ(platform::list_crash_reports(dir.logs()).size(), 10u);
  for (const char* name : kPlayersFiles)
    EXPECT_EQ(platform::read_text_file(dir.logs() / name), "kept") << name;
  // The player's "crash-1.bak" and "crash-4" are older by their numbers, yet the three oldest
  // reports are the ones that went.
  for (int t = 100; t < 112; ++t)
    EXPECT_EQ(fs::exists(dir.logs() / ("crash-" + std::to_string(t) + ".txt")), t >= 103) << t;
}

TEST(Acknowledged, ParsesDigitsOrCountsAsZero) {
  struct Case {
    const char* text;
    std::uint64_t value;
  } cases[] = {{"42", 42},
               {" 42 \n", 42},
               {"+42", 42},
               {"-42", 0},
               {"", 0},
               {"+", 0},
               {"4 2", 0},
               {"42x", 0},
               {"18446744073709551615", 18446744073709551615u},
               {"18446744073709551616", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::parse_acknowledged(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(CrashReports, LastCrashShowsTheNewestUnacknowledgedReport) {
  EXPECT_EQ(call("last_crash").value, nullptr) << "no reports";
  write_file(dir.logs() / "crash-100.txt", "older");
  write_file(dir.logs() / "crash-200.txt", "newest");
  struct Case {
    std::optional<std::string> acknowledged;
    Json expected;
  } cases[] = {
      {std::nullopt, {{"time", 200}, {"report", "newest"}}},
      {"199", {{"time", 200}, {"report", "newest"}}},
      {"200", nullptr},  // same second as the newest: seen
      {"150", {{"time", 200}, {"report", "newest"}}},
      {"300", nullptr},  // an older unseen report is not offered once the newest is seen
      {"garbage", {{"time", 200}, {"report", "newest"}}},
      // A dismissal in the newest report's second names the reports it saw.
      {"199\ncrash-200.txt", nullptr},
      {"199\ncrash-300.txt", {{"time", 200}, {"report", "newest"}}},
      {"50\ncrash-200.txt", {{"time", 100}, {"report", "older"}}},
  };
  for (const auto& c : cases) {
    fs::remove(dir.logs() / "acknowledged");
    if (c.acknowledged) write_file(dir.logs() / "acknowledged", *c.acknowledged);
    dispatch::Reply reply = call("last_crash");
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.value, c.expected) << c.acknowledged.value_or("<none>");
  }
}

TEST_F(CrashReports, DismissAcknowledgesEverythingWrittenSoFar) {
  ASSERT_TRUE(call("report_crash", {{"message", "m"}, {"detail", "d"}}).ok);
  EXPECT_NE(call("last_crash").value, nullptr);
  dispatch::Reply dismissed = call("dismiss_crash");
  ASSERT_TRUE(dismissed.ok) << dismissed.error;
  EXPECT_EQ(dismissed.value, nullptr);
  EXPECT_EQ(call("last_crash").value, nullptr);
  auto mark = platform::read_text_file(dir.logs() / "acknowledged");
  ASSERT_TRUE(mark);
  // The seconds it covers, then the reports of later seconds it saw by name.
  EXPECT_TRUE(std::regex_match(*mark, std::regex("\\d+(\ncrash-\\d+(-\\d+)?\\.txt)*"))) << *mark;
  EXPECT_EQ(platform::list_crash_reports(dir.logs()).size(), 1u) << "dismissing deletes nothing";
}

// A dismissal covers the reports there when it is made, whatever their times: one written in the
// same second after it, and one written after a report whose time is ahead of the clock (a file
// from a machine with a wrong clock), are offered, then and after a restart.
TEST_F(CrashReports, TheNewestReportNotYetDismissedIsOffered) {
  const auto report = [&](const char* message) {
    ASSERT_TRUE(call("report_crash", {{"message", message}, {"detail", ""}}).ok);
  };
  const auto offered = [](AppContext& game) {
    const Json last = dispatch::invoke(game, "last_crash", Json::object()).value;
    if (last.is_null()) return std::string("nothing");
    const std::string text = last["report"];  // its second line: the kind and the message
    const std::size_t from = text.find('\n') + 1;
    return text.substr(from, text.find('\n', from) - from);
  };
  // Within one second: tried again when the clock turns between the first and the last call.
  for (int attempt = 0;; ++attempt) {
    for (const auto& [time, file] : platform::list_crash_reports(dir.logs())) fs::remove(file);
    const std::uint64_t before = platform::unix_seconds_now();
    report("dismissed");
    ASSERT_TRUE(call("dismiss_crash").ok);
    report("after the dismissal");
    if (platform::unix_seconds_now() == before || attempt == 5) break;
  }
  EXPECT_EQ(offered(context), "UI error: after the dismissal");
  AppContext restarted;
  EXPECT_EQ(offered(restarted), "UI error: after the dismissal");

  // Once what the clock dated is dismissed, one dated ahead of it is offered until it is too.
  ASSERT_TRUE(call("dismiss_crash").ok);
  write_file(
      dir.logs() / ("crash-" + std::to_string(platform::unix_seconds_now() + 100000) + ".txt"),
      "Product\nUI error: ahead of the clock\n");
  EXPECT_EQ(offered(context), "UI error: ahead of the clock") << "not yet dismissed";
  ASSERT_TRUE(call("dismiss_crash").ok);
  EXPECT_EQ(offered(context), "nothing");
  report("after the one ahead");
  EXPECT_EQ(offered(context), "UI error: after the one ahead");
  EXPECT_EQ(offered(restarted), "UI error: after the one ahead");
}

// A clock set back leaves reports, and dismissals, dated ahead of it; they were written before
// anything it dates now. A report written now is kept by the pruning and offered, then and after a
// restart, until it is dismissed.
TEST_F(CrashReports, AReportWrittenNowIsKeptAndOfferedWhateverTheDatesBesideIt) {
  const std::uint64_t ahead = platform::unix_seconds_now() + 30 * 86400;
  const auto ahead_name = [&](int i) { return "crash-" + std::to_string(ahead + i) + ".txt"; };
  std::string ten_seen = std::to_string(ahead + 20);
  for (int i = 0; i < 10; ++i) ten_seen += "\n" + ahead_name(i);
  struct Case {
    const char* what;
    int reports_ahead;
    std::optional<std::string> acknowledged;
  } cases[] = {
      {"ten ahead", 10, std::nullopt},
      {"ten ahead, dismissed while the clock ran ahead", 10, ten_seen},
      {"one ahead", 1, std::nullopt},
      {"one ahead, an earlier build's dismissal ahead", 1, std::to_string(ahead + 20)},
      {"only a dismissal ahead", 0, std::to_string(ahead)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.logs());
    for (int i = 0; i < c.reports_ahead; ++i)
      write_file(dir.logs() / ahead_name(i), "Product\nUI error: ahead\n");
    if (c.acknowledged) write_file(dir.logs() / "acknowledged", *c.acknowledged);
    const dispatch::Reply written = call("report_crash", {{"message", "now"}, {"detail", ""}});
    ASSERT_TRUE(written.ok) << written.error;
    const auto reports = platform::list_crash_reports(dir.logs());
    EXPECT_EQ(reports.size(), std::min<std::size_t>(c.reports_ahead + 1, 10));
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [&](const auto& report) {
      return platform::read_text_file(report.second) == written.value.get<std::string>();
    })) << "pruned at once";
    AppContext restarted;
    for (AppContext* game : {&context, &restarted})
      EXPECT_EQ(dispatch::invoke(*game, "last_crash", Json::object()).value["report"],
                written.value);
    ASSERT_TRUE(call("dismiss_crash").ok);
    EXPECT_EQ(call("last_crash").value, nullptr) << "all seen";
  }
}

// A report is a file in a folder the player opens: bytes in it that aren't UTF-8 are shown as
// replacement characters, so it and the reports beside it are offered as ever.
TEST_F(CrashReports, BytesThatAreNotUtf8AreShownReplaced) {
  struct Case {
    std::string bytes, shown;
  } cases[] = {
      {"\xff\xfe", "\uFFFD\uFFFD"},           {"\xe2\x82", "\uFFFD"},  // a sequence cut short
      {"\xc0\xaf", "\uFFFD\uFFFD"},                                    // an overlong form
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},                          // a surrogate
      {"caf\xc3\xa9", "caf\u00e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    fs::remove_all(dir.logs());
    write_file(dir.logs() / "crash-100.txt", "Corvane\nUI error: readable\n");
    write_file(dir.logs() / "crash-200.txt", "Corvane\nUI error: " + c.bytes + " bad\n");
    AppContext restarted;
    for (AppContext* game : {&context, &restarted}) {
      const dispatch::WireReply wire =
          dispatch::encode_reply(dispatch::invoke(*game, "last_crash", Json::object()));
      ASSERT_TRUE(wire.ok) << wire.text;
      EXPECT_EQ(Json::parse(wire.text),
                (Json{{"time", 200}, {"report", "Corvane\nUI error: " + c.shown + " bad\n"}}));
    }
    write_file(dir.logs() / "acknowledged", "150");
    EXPECT_EQ(call("last_crash").value["time"], 200) << "newer than the dismissal";
    write_file(dir.logs() / "acknowledged", "50\ncrash-200.txt");
    EXPECT_EQ(call("last_crash").value["report"], "Corvane\nUI error: readable\n");
  }
}

// A report or a dismissal past the bound the game reads is passed over unread: the newest report
// that can be read is offered, and a dismissal that can't be read covers nothing.
TEST_F(CrashReports, FilesPastTheBoundArePassedOver) {
  const std::string padding(platform::kMaxKeptFileBytes, ' ');
  write_file(dir.logs() / "crash-100.txt", "older");
  write_file(dir.logs() / "crash-200.txt", "newest" + padding);
  EXPECT_EQ(call("last_crash").value, (Json{{"time", 100}, {"report", "older"}}));
  write_file(dir.logs() / "acknowledged", "300" + padding);
  EXPECT_EQ(call("last_crash").value, (Json{{"time", 100}, {"report", "older"}}));
  const auto log = platform::read_text_file(dir.logs() / "app.log").value_or("");
  for (const char* name : {"crash-200.txt", "acknowledged"})
    EXPECT_NE(log.find("passed over " + (dir.logs() / name).string() + ": larger than "),
              std::string::npos)
        << log;
}

TEST(CrashReportsWithoutDataFolder, RefuseOrAnswerNull) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  AppContext context;
  EXPECT_EQ(dispatch::invoke(context, "report_crash", {{"message", "m"}, {"detail", "d"}}).error,
            "logs aren't available yet");
  EXPECT_EQ(dispatch::invoke(context, "dismiss_crash", Json::object()).error,
            "logs aren't available yet");
  dispatch::Reply last = dispatch::invoke(context, "last_crash", Json::object());
  EXPECT_TRUE(last.ok);
  EXPECT_EQ(last.value, nullptr);
  EXPECT_FALSE(fs::exists(dir.data()));
}

TEST_F(CrashReports, BadArgumentsWriteNothing) {
  for (const Json& args :
       {Json{{"message", "m"}}, Json{{"detail", "d"}}, Json{{"message", 1}, {"detail", "d"}}}) {
    EXPECT_FALSE(call("report_crash", args).ok) << args;
    EXPECT_FALSE(fs::exists(dir.logs())) << args;
  }
}

}  // namespace
}  // namespace app
