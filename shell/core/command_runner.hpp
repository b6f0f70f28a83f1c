#pragma once
// Runs commands off the window's main thread. Two lanes: commands that take the session lock
// queue on their own small lane, so a long save command (a season sim) never holds up the
// commands that never lock (settings, app info, quit). Each reply goes to the caller's
// completion callback on the worker thread; the window hands it back to its main loop.
// Contract: thread-safe; the destructor finishes running commands and drops queued ones.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app_context.hpp"
#include "dispatch/invoke.hpp"

namespace shell {

class CommandRunner {
 public:
  using Completion = std::function<void(app::Reply)>;

  CommandRunner(app::AppContext& context, std::size_t session_workers, std::size_t free_workers);
  ~CommandRunner();
  CommandRunner(const CommandRunner&) = delete;
  CommandRunner& operator=(const CommandRunner&) = delete;

  // Queues one command; `done` runs on a worker thread with the reply.
  void submit(std::string command, app::Json args, Completion done);

 private:
  struct Job {
    std::string command;
    app::Json args;
    Completion done;
  };
  struct Lane {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Job> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
  };

  void start(Lane& lane, std::size_t workers, const std::string& name);
  void work(Lane& lane);

  app::AppContext& context_;
  Lane session_lane_;
  Lane free_lane_;
};

// True when a command may wait on the session lock (it belongs on the session lane).
bool uses_session_lock(std::string_view command);

}  // namespace shell
