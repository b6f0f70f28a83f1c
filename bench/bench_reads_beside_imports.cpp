// A quick read that takes no lock (app_info) while eight 4 MB universe imports run at once.
// Target: app_info answers within 50 ms at p99, whatever the imports do; the counters
// app_info_p50_ms, app_info_p99_ms and app_info_max_ms show it, imports_s the imports' own time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app_context.hpp"
#include "app/dispatch/call.hpp"
#include "app/dispatch/task_runtime.hpp"
#include "app/platform/paths.hpp"
#include "engine/join_text.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kImports = 8;
constexpr std::size_t kFileBytes = 4 * 1024 * 1024;

// 512 programs in eight conferences, each row padded with an ignored column up to 4 MiB.
std::string large_programs_csv() {
  constexpr int kPrograms = 512;
  std::string text = "conference,school,nickname,city,state,lat,lon,notes\n";
  // Integer division, so the file ends just under the target: (4,194,304 - 52) / 512 gives rows of
  // 8,191 bytes and a text of 4,193,844 bytes.
  const std::size_t row_bytes = (kFileBytes - text.size()) / kPrograms;
  for (int i = 0; i < kPrograms; ++i) {
    std::string row = engine::join_text("C", std::to_string(i % 8), ",School ", std::to_string(i),
                                        ",Hawks,Town,IL,40.5,-89.25,");
    // The 1 taken off leaves room for the newline. The row has to be shorter than row_bytes before
    // this, or the unsigned subtraction would wrap to a huge count; these rows start at a few
    // dozen bytes.
    row.append(row_bytes - row.size() - 1, 'n').append("\n");
    text += row;
  }
  return text;
}

// Sorts its own copy and takes one sample without interpolation: for 1,000 samples, 0.99 gives
// index 989 and 1.0 the last. An empty list would make size() - 1 wrap, so the caller tests for
// that.
double percentile_ms(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

void BM_AppInfoBesideEightLargeImports(benchmark::State& state) {
  // mkdtemp writes the real name over the X's in place, so the string has to be writable, and root
  // names the new folder only after the call.
  std::string root = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
  if (::mkdtemp(root.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  ::setenv("HOME", root.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
  app::platform::testing::set_data_dir(fs::path(root) / "share" / app::platform::kAppIdentifier);
  const std::string programs = large_programs_csv();

  // Declared before the runtime and so destroyed after it: the runtime's calls are handed a
  // reference to this context.
  app::AppContext context;
  app::dispatch::TaskRuntime runtime;
  std::vector<double> latencies_ms;
  double import_seconds = 0;
  int round = 0;
  for (auto _ : state) {
    // The callbacks hold these counters by reference, so the round may not end before each import
    // has answered; the loop on pending sees to that.
    std::atomic<int> pending = kImports;
    std::atomic<int> failed = 0;
    const auto started = Clock::now();
    for (int i = 0; i < kImports; ++i) {
      // Round and index make each name different, such as "Bench 2-5", so no two imports ask for
      // the same universe name.
      app::Json args{{"name", "Bench " + std::to_string(round) + "-" + std::to_string(i)},
                     {"files", app::Json::array({{{"name", "programs.csv"}, {"text", programs}}})}};
      app::dispatch::dispatch_call(runtime, context, "import_universe", std::move(args),
                                   [&](app::dispatch::Reply reply) {
                                     // Counted before pending goes down, so once pending reads 0
                                     // every failure is already in the count.
                                     if (!reply.ok) ++failed;
                                     --pending;
                                   });
    }
    // Asked at a steady pace without waiting for answers, so a stalled lane shows in many
    // samples, not one.
    std::mutex samples_mutex;
    std::atomic<int> unanswered = 0;
    while (pending > 0) {
      const auto asked = Clock::now();
      // Raised before the call goes out, so an answer that comes back at once still finds its own
      // request counted.
      ++unanswered;
      // asked is captured by value, since each request needs its own start time and the variable
      // ends with the loop pass.
      app::dispatch::dispatch_call(
          runtime, context, "app_info", app::Json::object(), [&, asked](app::dispatch::Reply) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
            std::lock_guard lock(samples_mutex);
            latencies_ms.push_back(ms);
            --unanswered;
          });
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    while (unanswered > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Taken after the last app_info answer too, so a round's time runs until both kinds of calls
    // are done.
    import_seconds += std::chrono::duration<double>(Clock::now() - started).count();
    if (failed > 0) state.SkipWithError("an import failed");
    // The imported universes are removed off the clock, so that each round starts with none and
    // the removal does not count.
    state.PauseTiming();
    fs::remove_all(fs::path(root) / "share" / app::platform::kAppIdentifier / "universes");
    ++round;
    state.ResumeTiming();
  }
  if (!latencies_ms.empty()) {
    state.counters["app_info_p50_ms"] = percentile_ms(latencies_ms, 0.50);
    state.counters["app_info_p99_ms"] = percentile_ms(latencies_ms, 0.99);
    state.counters["app_info_max_ms"] = percentile_ms(latencies_ms, 1.0);
    state.counters["app_info_samples"] = static_cast<double>(latencies_ms.size());
  }
  // The mean over the rounds, with at least 1 as divisor in case no round was run.
  state.counters["imports_s"] = import_seconds / std::max(round, 1);
  app::platform::testing::set_data_dir(std::nullopt);
  fs::remove_all(root);
}
BENCHMARK(BM_AppInfoBesideEightLargeImports)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
