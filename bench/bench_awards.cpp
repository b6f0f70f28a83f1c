// The awards of a closed year and of the year in play on the late-season save with ten closed
// years (see late_season_league.hpp), whose closes stored each year's league totals as the game
// does: a whole command call each.
#include <benchmark/benchmark.h>

#include "app/dispatch/invoke.hpp"
#include "bench/bridge_call.hpp"
#include "bench/late_season_league.hpp"

namespace {

void run_awards(benchmark::State& state, std::int64_t year) {
  app::AppContext& app_context = bench::late_season_context();
  for (auto _ : state) bench::bridge_call(state, app_context, "awards", {{"year", year}});
  const app::dispatch::Reply reply = app::dispatch::invoke(app_context, "awards", {{"year", year}});
  state.counters["awards"] = static_cast<double>(reply.value.size());
}

void BM_AwardsOfTheLastClosedYear(benchmark::State& state) {
  run_awards(state, bench::kClosingYear);
}
BENCHMARK(BM_AwardsOfTheLastClosedYear)->Unit(benchmark::kMillisecond);

void BM_AwardsOfTheFirstClosedYear(benchmark::State& state) { run_awards(state, 2017); }
BENCHMARK(BM_AwardsOfTheFirstClosedYear)->Unit(benchmark::kMillisecond);

}  // namespace
