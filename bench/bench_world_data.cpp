// Cost of loading the world tables (done by every operation that invents people) and of
// one local hometown table (built once per program location).
#include <benchmark/benchmark.h>

#include "world/world_data.hpp"

namespace {

void BM_LoadWorldData(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::load_world_data());
}
BENCHMARK(BM_LoadWorldData)->Unit(benchmark::kMillisecond);

void BM_LocalHometownTable(benchmark::State& state) {
  const engine::WorldData world = engine::load_world_data();
  for (auto _ : state) benchmark::DoNotOptimize(engine::local_hometown_table(world.cities, 36.1627, -86.7816));
  state.counters["cities"] = static_cast<double>(world.cities.size());
}
BENCHMARK(BM_LocalHometownTable)->Unit(benchmark::kMicrosecond);

}  // namespace
