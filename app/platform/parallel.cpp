/*
 * Runs an indexed task on several threads that share one atomic counter. Each thread, the caller
 * included, claims the next index until the counter reaches the count, so slow calls don't hold up
 * a fixed share. The first exception is kept under a mutex and rethrown once the helpers are
 * joined.
 */
#include "app/platform/parallel.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace app::platform {
namespace {

// 0 means no choice was made, so parallel_threads asks for the allowed cores each time.
std::atomic<std::size_t> chosen_threads{0};

// The cores this thread may run on (taskset, cgroup cpusets); the machine's when unknown.
std::size_t allowed_cores() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
    return static_cast<std::size_t>(CPU_COUNT(&allowed));
  return std::thread::hardware_concurrency();
}

}  // namespace

std::size_t parallel_threads() {
  const std::size_t chosen = chosen_threads.load(std::memory_order_relaxed);
  if (chosen != 0) return chosen;
  // hardware_concurrency may answer 0, and run_parallel subtracts one from this result.
  return std::max<std::size_t>(allowed_cores(), 1);
}

void set_parallel_threads(std::size_t threads) {
  chosen_threads.store(threads, std::memory_order_relaxed);
}

void run_parallel(std::uint32_t count, const std::function<void(std::uint32_t)>& task) {
  if (count == 0) return;
  std::atomic<std::uint32_t> next{0};
  std::mutex failed;
  std::exception_ptr failure;
  auto work = [&] {
    for (std::uint32_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      try {
        task(i);
      } catch (...) {
        std::lock_guard lock(failed);
        if (!failure) failure = std::current_exception();
        // Moves the counter to the end so that no thread claims another index; calls already
        // running finish.
        next.store(count);
      }
    }
  };
  // The caller takes one share: with 8 threads and a count of 3, 2 helpers start.
  const std::size_t helpers = std::min<std::size_t>(parallel_threads(), count) - 1;
  {
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (std::size_t k = 0; k < helpers; ++k) {
      try {
        threads.emplace_back([&work, name = "parallel-" + std::to_string(k + 1)] {
          pthread_setname_np(pthread_self(), name.c_str());
          work();
        });
      } catch (const std::system_error&) {
        break;  // no thread to spare: the ones running share the rest
      }
    }
    work();
  }  // joins the helpers
  if (failure) std::rethrow_exception(failure);
}

}  // namespace app::platform
