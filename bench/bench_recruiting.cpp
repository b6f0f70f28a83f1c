// The recruiting snapshot and the generation of a recruit class on a new 310-program world:
// 2,790 open places (bench/new_world_save.hpp), so the first class holds 3,488 recruits and the
// snapshot computes 3,488 x 310 interest entries.
#include <benchmark/benchmark.h>

#include "app/db/connection.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "bench/new_world_save.hpp"
#include "engine/recruiting/snapshot.hpp"

namespace {

using bench::kSeed;
using bench::kYear;

void BM_GenerateFirstClass(benchmark::State& state) {
  app::db::Connection& connection = bench::new_world_save().connection;
  for (auto _ : state) {
    app::db::Transaction transaction(
        connection);  // rolled back: every round starts without a class
    app::recruiting::generate_recruit_class(transaction, kSeed, kYear);
  }
}
BENCHMARK(BM_GenerateFirstClass)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadSnapshotOfFirstClass(benchmark::State& state) {
  app::db::Connection& connection = bench::new_world_save().connection;
  app::db::Transaction transaction(connection);
  app::recruiting::generate_recruit_class(transaction, kSeed, kYear);
  for (auto _ : state) {
    const auto snapshot = app::recruiting::load_recruiting_snapshot(connection);
    benchmark::DoNotOptimize(snapshot.interest.data());
    state.counters["recruits"] = static_cast<double>(snapshot.recruits.size());
    state.counters["programs"] = static_cast<double>(snapshot.programs.size());
  }
}
BENCHMARK(BM_LoadSnapshotOfFirstClass)->Unit(benchmark::kMillisecond);

void BM_FillInterestOfFirstClass(benchmark::State& state) {
  app::db::Connection& connection = bench::new_world_save().connection;
  app::db::Transaction transaction(connection);
  app::recruiting::generate_recruit_class(transaction, kSeed, kYear);
  auto snapshot = app::recruiting::load_recruiting_snapshot(connection);
  for (auto _ : state) {
    engine::recruiting::fill_interest(snapshot);
    benchmark::DoNotOptimize(snapshot.interest.data());
  }
}
BENCHMARK(BM_FillInterestOfFirstClass)->Unit(benchmark::kMillisecond);

}  // namespace
