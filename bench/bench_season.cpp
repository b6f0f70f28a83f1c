// The season's headline figures on the shipped universe with default rules: creating a save, then
// `sim` "phase" over the whole regular season (every result and box-score line stored), the
// latter split into loads, sides, games, writes and brackets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include "app/db/open_save_db.hpp"
#include "app/save/new_save.hpp"
#include "app/season/day_loop.hpp"
#include "engine/rules.hpp"
#include "engine/universe/shipped.hpp"

namespace {

constexpr std::uint64_t kSeed = 20270101;

std::string save_path(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-" + std::string(name) + "-" + std::to_string(getpid()) + ".sqlite"))
      .string();
}

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

engine::universe::Universe shipped() {
  return engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]);
}

// A new save of the shipped universe with the player at program 1, in the regular season.
app::db::Connection season_save(const std::string& path) {
  auto connection = app::db::open_save_db(path);
  app::save::build_new_save(connection, "Bench", kSeed, shipped(), engine::Rules{});
  connection.exec("UPDATE game SET user_program_id = 1, phase = 'regular_season'");
  return connection;
}

void BM_CreateSave(benchmark::State& state) {
  const auto universe = shipped();
  const std::string path = save_path("create");
  for (auto _ : state) {
    state.PauseTiming();
    remove_save(path);
    auto connection = app::db::open_save_db(path);
    state.ResumeTiming();
    app::save::build_new_save(connection, "Bench", kSeed, universe, engine::Rules{});
  }
  remove_save(path);
}
BENCHMARK(BM_CreateSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SimRegularSeason(benchmark::State& state) {
  const std::string path = save_path("season");
  app::season::DayLoopTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    remove_save(path);
    auto connection = season_save(path);
    state.ResumeTiming();
    app::season::simulate_through_day(connection, std::numeric_limits<std::int32_t>::max(),
                                      std::nullopt, &times);
  }
  const double runs = static_cast<double>(state.iterations());
  auto seconds = [&](std::chrono::nanoseconds part) {
    return std::chrono::duration<double>(part).count() / runs;
  };
  state.counters["loads_s"] = seconds(times.loads);
  state.counters["sides_s"] = seconds(times.sides);
  state.counters["games_s"] = seconds(times.games);
  state.counters["writes_s"] = seconds(times.writes);
  state.counters["brackets_s"] = seconds(times.brackets);
  remove_save(path);
}
BENCHMARK(BM_SimRegularSeason)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
