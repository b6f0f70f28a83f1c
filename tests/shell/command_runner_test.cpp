/*
 * Submits commands to a shell::CommandRunner and collects the replies through callbacks, which
 * hand results back to the test by promise or atomic counter. A blocked session lane must not hold
 * up a command that needs no session lock.
 */
#include "core/command_runner.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <latch>

namespace {

using namespace std::chrono_literals;

TEST(CommandRunner, SortsCommandsByWhetherTheyTakeTheSessionLock) {
  EXPECT_TRUE(shell::uses_session_lock("sim"));
  EXPECT_TRUE(shell::uses_session_lock("open_save"));
  EXPECT_FALSE(shell::uses_session_lock("app_info"));
  EXPECT_FALSE(shell::uses_session_lock("quit_app"));
  EXPECT_FALSE(shell::uses_session_lock("no_such_command"));
}

TEST(CommandRunner, LockFreeCommandsRunWhileTheSessionLaneIsBusy) {
  app::AppContext context;
  shell::CommandRunner runner(context, 2, 2);
  // Occupy every session worker until the lock-free command has answered.
  std::latch release(1);
  std::atomic<int> session_done{0};
  // Three calls are one more than the 2 workers given to the lane, so one is left queued. Their
  // replies are ignored; only the blocking callback matters.
  for (int i = 0; i < 3; ++i) {
    runner.submit("sim", {{"scope", "day"}}, [&](app::Reply) {
      release.wait();
      ++session_done;
    });
  }
  std::promise<app::Reply> answered;
  runner.submit("app_info", app::Json::object(), [&](app::Reply reply) { answered.set_value(std::move(reply)); });
  auto future = answered.get_future();
  ASSERT_EQ(future.wait_for(10s), std::future_status::ready) << "lock-free command starved";
  // Still 0 because each callback counts only after release opens, so app_info has overtaken all
  // three.
  EXPECT_EQ(session_done.load(), 0);
  release.count_down();
  // Polls for about a second at most, 100 waits of 10 ms, while the released callbacks finish.
  for (int i = 0; i < 100 && session_done.load() < 3; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(session_done.load(), 3);
}

TEST(CommandRunner, AnswersEveryCommandThroughTheDispatcher) {
  app::AppContext context;
  shell::CommandRunner runner(context, 1, 1);
  std::promise<app::Reply> answered;
  runner.submit("no_such_command", app::Json::object(), [&](app::Reply r) { answered.set_value(std::move(r)); });
  const app::Reply reply = answered.get_future().get();
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.error, "Command no_such_command not found");
}

}  // namespace
