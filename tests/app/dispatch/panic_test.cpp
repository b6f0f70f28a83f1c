/*
 * Makes command handlers fail in different ways and checks that the caller still gets an error
 * reply and that one crash report is left in the log folder. Handlers go through run_on_worker to
 * a real worker thread, only_report reads back what was written, and a second command then shows
 * that the worker and the session lock still work. The last tests cover the thread names that
 * reports carry and an exception that ends the process outside any command.
 */
#include <gtest/gtest.h>

#include <future>
#include <regex>

#include "app/dispatch/invoke.hpp"
#include "app/dispatch/task_runtime.hpp"
#include "app/platform/crash_reports.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/panic_hook.hpp"
#include "engine/internal_error.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app {
namespace {

// Runs a handler as a command task on a worker thread and waits for its reply.
dispatch::Reply run_on_worker(dispatch::TaskRuntime& runtime, AppContext& context, const char* name,
                              dispatch::CommandHandler handler) {
  // The task captures by reference, and get() keeps this frame waiting until the reply is set. An
  // exception that got out of run_command would skip set_value, and no reply would arrive.
  std::promise<dispatch::Reply> reply;
  runtime.submit(dispatch::TaskRuntime::Lane::Locking,
                 [&] { reply.set_value(run_command(context, name, handler, {})); });
  return reply.get_future().get();
}

// EXPECT_EQ doesn't stop the test, so an empty list is answered with an empty text instead of
// reaching back().
std::string only_report(const test::ScopedDataDir& dir) {
  auto reports = platform::list_crash_reports(dir.logs());
  EXPECT_EQ(reports.size(), 1u);
  return reports.empty() ? "" : platform::read_text_file(reports.back().second).value_or("");
}

TEST(CommandPanic, IsAnsweredReportedAndServingGoesOn) {
  // `at` is a piece of a regular expression, hence its escaped dot; the other texts are compared
  // literally. A thrown value that is no std::exception has no message, so the 7 is reported as
  // "panic".
  struct Case {
    dispatch::CommandHandler handler;
    const char* answer;
    const char* kind_line;
    const char* at;
  } cases[] = {
      {[](AppContext&, const dispatch::Args&) -> Json {
         // The one case whose report names a source file and line; the plain throws give
         // "unknown".
         engine::internal_error("lineup lost its catcher");
       },
       "internal error: lineup lost its catcher", "Panic: lineup lost its catcher",
       ".*panic_test\\.cpp:\\d+"},
      {[](AppContext&, const dispatch::Args&) -> Json { throw std::out_of_range("vector index"); },
       "internal error: vector index", "Panic: vector index", "unknown"},
      {[](AppContext&, const dispatch::Args&) -> Json { throw 7; }, "internal error: panic",
       "Panic: panic", "unknown"},
      {[](AppContext& context, const dispatch::Args&) -> Json {
         std::lock_guard lock(context.session.mutex);  // a failure while holding the lock
         // Unwinding destroys the lock_guard, so the mutex is free again when the follow-up
         // command takes it.
         throw std::logic_error("inside the lock");
       },
       "internal error: inside the lock", "Panic: inside the lock", "unknown"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so only_report can't count an earlier case's report.
    test::ScopedDataDir dir;
    dispatch::TaskRuntime runtime(1, 1);
    AppContext context;
    dispatch::Reply reply = run_on_worker(runtime, context, "advance", c.handler);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, c.answer);

    const std::string report = only_report(dir);
    EXPECT_NE(report.find(std::string("\n") + c.kind_line + "\n"), std::string::npos) << report;
    // A dot doesn't match a line break in this grammar, hence [\s\S]. The match must span the
    // whole report, with some text after the At line.
    const std::regex detail(std::string("[\\s\\S]*\n\nThread: worker-1\nAt: ") + c.at +
                            "\n\n[\\s\\S]+");
    EXPECT_TRUE(std::regex_match(report, detail)) << report;

    // The same worker and the Session lock go on serving.
    dispatch::Reply next = run_on_worker(runtime, context, "league_rules",
                                         [](AppContext& context, const dispatch::Args&) -> Json {
                                           std::lock_guard lock(context.session.mutex);
                                           return "still serving";
                                         });
    EXPECT_EQ(next.value, "still serving");
  }
}

TEST(CommandPanic, WithoutDataFolderIsStillAnswered) {
  test::ScopedDataDir dir(test::ScopedDataDir::Fix::No);
  AppContext context;
  dispatch::Reply reply = dispatch::run_command(
      context, "advance",
      [](AppContext&, const dispatch::Args&) -> Json { throw std::bad_alloc(); }, {});
  EXPECT_EQ(reply.error, "internal error: std::bad_alloc");
  EXPECT_FALSE(std::filesystem::exists(dir.data()));
}

TEST(ThreadNames, MainWorkerAndUnnamed) {
  EXPECT_EQ(platform::current_thread_name(), "main");
  std::string named, unnamed;
  std::thread([&] {
    pthread_setname_np(pthread_self(), "worker-9");
    named = platform::current_thread_name();
  }).join();
  // On Linux a new thread takes over its creator's name, so the empty name has to be set
  // explicitly.
  std::thread([&] {
    pthread_setname_np(pthread_self(), "");
    unnamed = platform::current_thread_name();
  }).join();
  EXPECT_EQ(named, "worker-9");
  EXPECT_EQ(unnamed, "unnamed");
}

// GoogleTest runs suites whose names end in DeathTest before the others, which matters here as the
// child is forked without starting the program again.
TEST(PanicHookDeathTest, WritesAReportThenRunsTheStandardHandler) {
  // Forked, so the child writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  test::ScopedDataDir dir;
  EXPECT_DEATH(
      {
        platform::install_panic_hook();
        try {
          throw std::runtime_error("escaped the command");
        } catch (...) {
          // Called while the exception is still being handled, so a terminate handler can reach it
          // through std::current_exception and report its text.
          std::terminate();  // as when an exception leaves a noexcept function
        }
      },
      "what\\(\\): +escaped the command");
  const std::string report = only_report(dir);
  EXPECT_NE(report.find("\nPanic: escaped the command\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\n\nThread: main\nAt: unknown\n\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace app
