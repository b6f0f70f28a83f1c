// Opening a new save file: the connection settings and all schema migrations.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/db/open_save_db.hpp"

namespace {

// SQLite can keep a write-ahead log and its index beside the main file, so all three go together:
// a stale log must not meet a new database. Removing a file that does not exist is no error.
void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

void BM_OpenNewSave(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("corvane-bench-" + std::to_string(getpid()) + ".sqlite"))
                               .string();
  for (auto _ : state) {
    // Runs inside the timed loop, so the deletion counts too. The previous pass's connection has
    // closed by then, at the end of its scope.
    remove_save(path);
    app::db::Connection connection = app::db::open_save_db(path);
    benchmark::DoNotOptimize(connection.handle());
  }
  remove_save(path);
}
BENCHMARK(BM_OpenNewSave)->Unit(benchmark::kMillisecond);

void BM_ReopenCurrentSave(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("corvane-bench-re-" + std::to_string(getpid()) + ".sqlite"))
                               .string();
  remove_save(path);
  // The returned connection is dropped at once, leaving a fully migrated file for the timed opens.
  app::db::open_save_db(path);
  for (auto _ : state) {
    app::db::Connection connection = app::db::open_save_db(path);
    benchmark::DoNotOptimize(connection.handle());
  }
  remove_save(path);
}
BENCHMARK(BM_ReopenCurrentSave)->Unit(benchmark::kMillisecond);

}  // namespace
