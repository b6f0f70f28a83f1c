#pragma once
// SIGTERM (a session's log-out, a test ending its server) ends the server as quit_app does, as it
// ends the window: main's destructors then close the open save cleanly, where the signal's own
// action would leave its log behind as a kill does.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace harness {

// Holds SIGTERM back from the calling thread and every thread it starts later, so that only
// SigtermStop takes it. Call first in main, before any thread starts.
void hold_back_sigterm();

class SigtermStop {
 public:
  // Starts the thread that waits for SIGTERM and stops `server`.
  explicit SigtermStop(httplib::Server& server);
  // Ends that thread, whether or not a SIGTERM came.
  ~SigtermStop();
  SigtermStop(const SigtermStop&) = delete;
  SigtermStop& operator=(const SigtermStop&) = delete;

  // Tells that `server` runs: httplib's stop does nothing before, so a SIGTERM taken earlier
  // stops it now. Called from the server's new_task_queue, which it calls once running.
  void running();

 private:
  void wait_and_stop();

  httplib::Server& server_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool running_ = false;
  bool ending_ = false;
  std::thread waiter_;
};

}  // namespace harness
