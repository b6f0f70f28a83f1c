#pragma once
// httplib's task queue for the harness: each connection is served on a thread of its own, so a
// connection that sits idle or sends its request a byte at a time holds only its own thread and
// every other call is answered at once. (httplib's fixed pool lets a few dozen such connections
// take every thread until their read times out.)
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace harness {

class ConnectionThreads : public httplib::TaskQueue {
 public:
  // Starts a detached thread that runs `serve` (one connection, until it closes).
  void enqueue(std::function<void()> serve) override;
  // Waits until every connection's thread has finished; the server stops accepting first.
  void shutdown() override;

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  std::size_t running_ = 0;
};

}  // namespace harness
