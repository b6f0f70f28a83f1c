/*
 * Counts each connection before its detached thread starts, so shutdown, which waits for the count
 * to reach zero, can't miss one.
 */
#include "tests/harness/connection_threads.hpp"

#include <thread>

namespace harness {

void ConnectionThreads::enqueue(std::function<void()> serve) {
  {
    std::lock_guard lock(mutex_);
    ++running_;
  }
  std::thread([this, serve = std::move(serve)] {
    serve();
    std::lock_guard lock(mutex_);
    // Notifying under the lock keeps the waiter from leaving shutdown before notify_all returns.
    if (--running_ == 0) finished_.notify_all();
  }).detach();
}

void ConnectionThreads::shutdown() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
}

}  // namespace harness
