// Cost of loading the world tables (done by every operation that invents people) and of
// one local hometown table (built once per program location).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/world/world_data.hpp"

namespace {

void BM_LoadWorldData(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::world::load_world_data());
}
BENCHMARK(BM_LoadWorldData)->Unit(benchmark::kMillisecond);

// The argument is the number of cities: 0 for the shipped table as it is, or a count
// reached by repeating its rows (31,569 is the size a full census place list would have).
void BM_LocalHometownTable(benchmark::State& state) {
  const engine::world::WorldData world = engine::world::load_world_data();
  std::vector<engine::world::City> cities = world.cities;
  for (size_t i = 0; cities.size() < static_cast<size_t>(state.range(0)); ++i)
    cities.push_back(world.cities[i % world.cities.size()]);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::world::local_hometown_table(cities, 36.1627, -86.7816));
  state.counters["cities"] = static_cast<double>(cities.size());
}
BENCHMARK(BM_LocalHometownTable)->Arg(0)->Arg(31569)->Unit(benchmark::kMicrosecond);

}  // namespace
