// A new save of each shipped universe, as create_save builds it, in a save file: the world with
// its template rosters, the first rosters (a whole simulated recruiting year), the upgrade pass,
// the first schedule and the preseason poll. The time is the whole build; the counters split it
// (milliseconds per build). "builtin" (310 programs) is the headline.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/db/open_save_db.hpp"
#include "app/save/rules_store.hpp"
#include "app/save/upgrade_save.hpp"
#include "app/season/generate_schedule.hpp"
#include "app/season/write_preseason_rankings.hpp"
#include "app/world/create_world.hpp"
#include "app/world/seed_rosters.hpp"
#include "engine/universe/shipped.hpp"
#include "tests/support/league_builder.hpp"

namespace {

constexpr std::uint64_t kSeed = 20270101;

std::string save_path() {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-create-" + std::to_string(getpid()) + ".sqlite"))
      .string();
}

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// The largest supported field the universe can fill.
std::uint64_t field_for(std::size_t programs) {
  std::uint64_t field = 64;
  while (field > 8 && field > programs) field /= 2;
  return field;
}

class Stopwatch {
 public:
  double lap_ms() {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

void BM_CreateSave(benchmark::State& state) {
  const auto& shipped =
      engine::universe::shipped_universes()[static_cast<std::size_t>(state.range(0))];
  const engine::universe::Universe universe = engine::universe::load_shipped_universes(shipped);
  state.SetLabel(std::string(shipped.id));
  const std::string path = save_path();
  double world = 0, rosters = 0, upgrade = 0, schedule = 0, rankings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    remove_save(path);
    state.ResumeTiming();
    Stopwatch watch;
    app::db::Connection connection = app::db::open_save_db(path);
    {
      app::test::LeagueBuilder(connection)
          .add(app::test::league::GameRow{.seed = static_cast<std::int64_t>(kSeed)});
      app::db::Transaction transaction(connection);
      app::save::store_rules(transaction, {.field = field_for(universe.programs.size())});
      transaction.commit();
    }
    app::world::write_world(connection, kSeed, 2027, universe);
    world += watch.lap_ms();
    app::world::seed_rosters(connection, kSeed, 2027);
    rosters += watch.lap_ms();
    app::save::upgrade_save(connection);
    upgrade += watch.lap_ms();
    app::season::generate_schedule(connection);
    schedule += watch.lap_ms();
    app::season::write_preseason_rankings(connection);
    rankings += watch.lap_ms();
  }
  remove_save(path);
  const double builds = static_cast<double>(state.iterations());
  state.counters["programs"] = static_cast<double>(universe.programs.size());
  state.counters["world_ms"] = world / builds;
  state.counters["rosters_ms"] = rosters / builds;
  state.counters["upgrade_ms"] = upgrade / builds;
  state.counters["schedule_ms"] = schedule / builds;
  state.counters["rankings_ms"] = rankings / builds;
}
BENCHMARK(BM_CreateSave)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
