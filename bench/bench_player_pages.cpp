// The player and program pages late in a season of a save with ten closed years (see
// late_season_league.hpp): a senior's profile, one program's hometown map and its season
// history, each a whole command call.
#include <benchmark/benchmark.h>

#include "app/dispatch/invoke.hpp"
#include "bench/late_season_league.hpp"

namespace {

constexpr std::int64_t kProgram = 1;
// Program 1's first hitter of high-school class 2023: a senior in the year in play.
constexpr std::int64_t kSenior = kProgram * 10000 + 23 * 10;

void run(benchmark::State& state, const char* command, const app::Json& args) {
  app::AppContext& app_context = bench::late_season_context();
  for (auto _ : state) {
    const app::dispatch::Reply reply = app::dispatch::invoke(app_context, command, args);
    if (!reply.ok) state.SkipWithError(reply.error.c_str());
    benchmark::DoNotOptimize(reply.value);
  }
}

void BM_PlayerProfileSenior(benchmark::State& state) {
  run(state, "player_profile", {{"playerId", kSenior}});
}
BENCHMARK(BM_PlayerProfileSenior)->Unit(benchmark::kMillisecond);

void BM_HometownMap(benchmark::State& state) {
  run(state, "hometown_map", {{"programId", kProgram}});
}
BENCHMARK(BM_HometownMap)->Unit(benchmark::kMillisecond);

void BM_ProgramHistory(benchmark::State& state) {
  run(state, "program_history", {{"programId", kProgram}});
}
BENCHMARK(BM_ProgramHistory)->Unit(benchmark::kMillisecond);

}  // namespace
