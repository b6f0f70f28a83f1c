#pragma once
// A Platform that records what the application asked of the desktop, for tests and the
// test harness. Thread-safe.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/platform.hpp"

namespace app::test {

class RecordingPlatform : public platform::Platform {
 public:
  // Called after request_exit is recorded (the harness ends its server there).
  std::function<void(int)> on_exit;

  std::optional<std::string> show_folder(const std::string& path) override {
    record("show_folder " + path);
    return std::nullopt;
  }
  void request_exit(int status) override {
    record("request_exit " + std::to_string(status));
    if (on_exit) on_exit(status);
  }
  std::optional<std::string> set_fullscreen(bool on) override {
    record(std::string("set_fullscreen ") + (on ? "true" : "false"));
    std::lock_guard lock(mutex_);
    return fullscreen_refusal_;
  }
  void set_zoom(double factor) override { record("set_zoom " + std::to_string(factor)); }

  // Makes later fullscreen requests fail with this reason.
  void refuse_fullscreen(std::string reason) {
    std::lock_guard lock(mutex_);
    fullscreen_refusal_ = std::move(reason);
  }

  std::vector<std::string> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  void record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  std::optional<std::string> fullscreen_refusal_;
};

}  // namespace app::test
