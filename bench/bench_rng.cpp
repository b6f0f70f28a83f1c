// Draw throughput of the generator: these calls sit on the innermost path of the game
// simulation (several per plate appearance).
#include <benchmark/benchmark.h>

#include "engine/rng.hpp"

namespace {

void BM_NextU32(benchmark::State& state) {
  engine::Rng rng = engine::derive_stream(42, engine::kTagGame, {1});
  for (auto _ : state) benchmark::DoNotOptimize(engine::rng_next_u32(rng));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextU32);

void BM_Uniform(benchmark::State& state) {
  engine::Rng rng = engine::derive_stream(42, engine::kTagGame, {2});
  for (auto _ : state) benchmark::DoNotOptimize(engine::rng_uniform(rng));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Uniform);

void BM_RangeInclusive(benchmark::State& state) {
  engine::Rng rng = engine::derive_stream(42, engine::kTagGame, {3});
  const auto high = static_cast<int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::rng_range_inclusive(rng, 0, high));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RangeInclusive)->Arg(1)->Arg(100)->Arg(2'000'000'000);

}  // namespace
