/*
 * A waiter thread takes the blocked SIGTERM with sigwait, then stops the server once running() has
 * been called, or ends without stopping it when the destructor has set ending_.
 */
#include "tests/harness/sigterm_stop.hpp"

#include <pthread.h>
#include <signal.h>

namespace harness {
namespace {

sigset_t sigterm_only() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

void hold_back_sigterm() {
  const sigset_t set = sigterm_only();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SigtermStop::SigtermStop(httplib::Server& server)
    : server_(server), waiter_([this] { wait_and_stop(); }) {}

SigtermStop::~SigtermStop() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  // Wakes the waiter if it still waits for a signal; held back, it reaches no other thread.
  pthread_kill(waiter_.native_handle(), SIGTERM);
  waiter_.join();
}

void SigtermStop::running() {
  {
    std::lock_guard lock(mutex_);
    running_ = true;
  }
  changed_.notify_all();
}

void SigtermStop::wait_and_stop() {
  const sigset_t set = sigterm_only();
  int taken = 0;
  if (sigwait(&set, &taken) != 0) return;
  std::unique_lock lock(mutex_);
  // Covers a signal taken before the server runs: the waiter sleeps here until running() or the
  // destructor sets its flag, and ending_ wins when both are set.
  changed_.wait(lock, [this] { return running_ || ending_; });
  if (!ending_) server_.stop();
}

}  // namespace harness
