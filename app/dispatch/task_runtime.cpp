/*
 * Runs queued tasks on threads split over three queues, each with its own mutex, condition and
 * workers. submit pushes onto the lane's queue and wakes one of its workers, which loop in work
 * until their queue is both stopping and empty.
 */
#include "app/dispatch/task_runtime.hpp"

#include <pthread.h>

#include <string>

namespace app::dispatch {

TaskRuntime::TaskRuntime(std::size_t locking_workers, std::size_t free_workers,
                         std::size_t file_workers) {
  auto start = [this](Queue& queue, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      // Numbers run on across the lanes: with 2, 4 and 2 workers the file lane gets worker-7 and
      // worker-8.
      const std::string name = "worker-" + std::to_string(workers_.size() + 1);
      workers_.emplace_back([this, &queue, name] {
        pthread_setname_np(pthread_self(), name.c_str());
        work(queue);
      });
    }
  };
  // A count of zero becomes one, or tasks of that lane would never run.
  start(locking_, locking_workers == 0 ? 1 : locking_workers);
  start(free_, free_workers == 0 ? 1 : free_workers);
  start(files_, file_workers == 0 ? 1 : file_workers);
}

TaskRuntime::~TaskRuntime() {
  for (Queue* queue : {&locking_, &free_, &files_}) {
    std::lock_guard lock(queue->mutex);
    queue->stopping = true;
    queue->ready.notify_all();
  }
  for (auto& worker : workers_) worker.join();
}

void TaskRuntime::submit(Lane lane, std::function<void()> task) {
  Queue& queue = lane == Lane::Locking ? locking_ : lane == Lane::Free ? free_ : files_;
  std::lock_guard lock(queue.mutex);
  queue.tasks.push_back(std::move(task));
  queue.ready.notify_one();
}

void TaskRuntime::work(Queue& queue) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(queue.mutex);
      queue.ready.wait(lock, [&] { return queue.stopping || !queue.tasks.empty(); });
      // Empty here means stopping, so tasks queued before the stop still run.
      if (queue.tasks.empty()) return;
      task = std::move(queue.tasks.front());
      queue.tasks.pop_front();
    }
    // Runs with the mutex released, so the lane's other workers can take tasks and this one may
    // submit more.
    task();
  }
}

}  // namespace app::dispatch
