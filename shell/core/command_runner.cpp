/*
 * Runs submitted commands on two groups of worker threads, each with its own mutex, condition
 * variable and first-in, first-out queue. A command's kind picks the lane, and a worker there
 * takes the front job and runs it with the lane unlocked, so others can queue or take jobs
 * meanwhile.
 */
#include "command_runner.hpp"

#include <pthread.h>

#include "dispatch/command_table.hpp"

namespace shell {

bool uses_session_lock(std::string_view command) {
  const auto info = app::find_command(command);
  // An unknown command gives false and goes to the free lane.
  return info && info->kind != app::CommandKind::Free;
}

CommandRunner::CommandRunner(app::AppContext& context, std::size_t session_workers, std::size_t free_workers)
    : context_(context) {
  start(session_lane_, session_workers, "cmd-session");
  start(free_lane_, free_workers, "cmd-free");
}

CommandRunner::~CommandRunner() {
  // Both lanes are told to stop before either is joined, so neither starts new jobs while the
  // other finishes.
  for (Lane* lane : {&session_lane_, &free_lane_}) {
    std::lock_guard lock(lane->mutex);
    lane->stopping = true;
    lane->jobs.clear();
  }
  for (Lane* lane : {&session_lane_, &free_lane_}) {
    lane->ready.notify_all();
    for (std::thread& thread : lane->threads) thread.join();
  }
}

void CommandRunner::start(Lane& lane, std::size_t workers, const std::string& name) {
  for (std::size_t i = 0; i < workers; ++i) {
    lane.threads.emplace_back([this, &lane, thread_name = name + "-" + std::to_string(i)] {
      // Crash reports name the thread a command failed on.
      pthread_setname_np(pthread_self(), thread_name.substr(0, 15).c_str());
      work(lane);
    });
  }
}

void CommandRunner::submit(std::string command, app::Json args, Completion done) {
  Lane& lane = uses_session_lock(command) ? session_lane_ : free_lane_;
  {
    std::lock_guard lock(lane.mutex);
    // A job that arrives after stopping is dropped without calling its completion.
    if (lane.stopping) return;
    lane.jobs.push_back({std::move(command), std::move(args), std::move(done)});
  }
  lane.ready.notify_one();
}

void CommandRunner::work(Lane& lane) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(lane.mutex);
      lane.ready.wait(lock, [&] { return lane.stopping || !lane.jobs.empty(); });
      if (lane.stopping) return;
      job = std::move(lane.jobs.front());
      lane.jobs.pop_front();
    }
    job.done(app::invoke(context_, job.command, job.args));
  }
}

}  // namespace shell
