#pragma once
// The worker threads that commands run on. Commands that take the Session lock, commands that
// never do, and commands that never do but write files each have a lane of their own, so a
// queue of commands waiting for the lock or for the disk never holds up the quick free ones.
// Threads are named "worker-1", "worker-2", ... (crash reports show them).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace app::dispatch {

class TaskRuntime {
 public:
  enum class Lane { Locking, Free, Files };

  TaskRuntime(std::size_t locking_workers = 2, std::size_t free_workers = 4,
              std::size_t file_workers = 2);
  // Runs the tasks already queued, then joins every worker.
  ~TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;

  // Queues a task; it runs on a worker of that lane. Tasks must not throw.
  void submit(Lane lane, std::function<void()> task);

 private:
  struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
  };
  void work(Queue& queue);

  Queue locking_;
  Queue free_;
  Queue files_;
  std::vector<std::thread> workers_;
};

}  // namespace app::dispatch
