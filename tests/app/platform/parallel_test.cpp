// run_parallel: every task once whatever the threads, and a task's failure handed to the caller.
#include "app/platform/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace app::platform {
namespace {

struct ThreadCount {
  explicit ThreadCount(std::size_t threads) { set_parallel_threads(threads); }
  ~ThreadCount() { set_parallel_threads(0); }
};

TEST(RunParallel, CallsEveryTaskOnceOnAnyNumberOfThreads) {
  for (const std::size_t threads : {1, 3, 16})
    for (const std::uint32_t count : {0u, 1u, 40u}) {
      const ThreadCount chosen(threads);
      std::vector<std::atomic<int>> calls(count);
      run_parallel(count, [&](std::uint32_t i) { ++calls[i]; });
      for (std::uint32_t i = 0; i < count; ++i)
        EXPECT_EQ(calls[i].load(), 1) << threads << " threads, task " << i << " of " << count;
    }
}

TEST(RunParallel, AFailingTaskIsThrownToTheCaller) {
  const ThreadCount chosen(4);
  EXPECT_THROW(run_parallel(40,
                            [](std::uint32_t i) {
                              if (i == 5) throw std::runtime_error("chunk 5");
                            }),
               std::runtime_error);
}

// One thread is the caller's own; three run three tasks at once (each waits, at most a few
// seconds, until all three are running).
TEST(RunParallel, RunsOnTheThreadsSet) {
  {
    const ThreadCount chosen(1);
    const std::thread::id caller = std::this_thread::get_id();
    run_parallel(8, [&](std::uint32_t i) { EXPECT_EQ(std::this_thread::get_id(), caller) << i; });
  }
  const ThreadCount chosen(3);
  std::atomic<int> running{0};
  std::atomic<int> met{0};
  run_parallel(3, [&](std::uint32_t) {
    ++running;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (running.load() < 3 && std::chrono::steady_clock::now() < until)
      std::this_thread::yield();
    if (running.load() == 3) ++met;
  });
  EXPECT_EQ(met.load(), 3);
}

}  // namespace
}  // namespace app::platform
