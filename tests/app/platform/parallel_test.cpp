// run_parallel: every task once whatever the threads, and a task's failure handed to the caller.
#include "app/platform/parallel.hpp"

#include <gtest/gtest.h>
#include <sched.h>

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

// Narrows the calling thread's cores (sched_getaffinity(0) reads this thread's mask) and puts
// the old mask back afterwards.
class NarrowedCores {
 public:
  NarrowedCores() { sched_getaffinity(0, sizeof(saved_), &saved_); }
  ~NarrowedCores() { sched_setaffinity(0, sizeof(saved_), &saved_); }
  const cpu_set_t& saved() const { return saved_; }
  bool keep(int cores) {
    cpu_set_t narrowed;
    CPU_ZERO(&narrowed);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu)
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &narrowed);
        ++kept;
      }
    return CPU_COUNT(&narrowed) == cores && sched_setaffinity(0, sizeof(narrowed), &narrowed) == 0;
  }

 private:
  cpu_set_t saved_;
};

// Under a narrowed mask (taskset) the work keeps to the cores it may run on, not the machine's.
TEST(RunParallel, UsesTheCoresTheProcessMayRunOn) {
  NarrowedCores cores;
  ASSERT_TRUE(cores.keep(1));
  EXPECT_EQ(parallel_threads(), 1u);
  const std::thread::id caller = std::this_thread::get_id();
  run_parallel(8, [&](std::uint32_t i) { EXPECT_EQ(std::this_thread::get_id(), caller) << i; });
  if (CPU_COUNT(&cores.saved()) >= 2) {
    ASSERT_TRUE(cores.keep(2));
    EXPECT_EQ(parallel_threads(), 2u);
  }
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
