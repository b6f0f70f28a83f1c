#include "app/platform/warm_tables.hpp"

#include <future>
#include <system_error>

#include "engine/sim/weekly_starts.hpp"

namespace app::platform {

void warm_process_tables() {
  // Kept until exit, whose destructor waits for a computation still running.
  static const std::future<void> warming = []() -> std::future<void> {
    try {
      return std::async(std::launch::async, [] { engine::sim::weekly_starts_table(); });
    } catch (const std::system_error&) {
      return {};  // no worker to spare: the first reader computes it
    }
  }();
}

}  // namespace app::platform
