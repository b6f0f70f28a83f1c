// The season close of history on a full 310-program league with ten closed seasons (about
// 110,000 player-seasons, 87,000 games): the Mount Rushmore close (candidate pool, scoring as
// of the closing year, carving every mountain) and the rivalry update, each in a transaction
// rolled back after every run; and the candidate pool alone, which every mountain view builds.
#include <benchmark/benchmark.h>

#include "app/history/carve_rushmore.hpp"
#include "app/history/rushmore_pool_store.hpp"
#include "app/history/update_rivalries_step.hpp"
#include "bench/history_league.hpp"
#include "engine/history/rushmore_scoring.hpp"

namespace {

using bench::kClosingYear;
using bench::league;

void BM_BuildRushmoreCandidates(benchmark::State& state) {
  app::db::Connection& db = league();
  for (auto _ : state) benchmark::DoNotOptimize(app::history::build_rushmore_candidates(db));
}
BENCHMARK(BM_BuildRushmoreCandidates)->Unit(benchmark::kMillisecond);

void BM_RushmoreSeasonClose(benchmark::State& state) {
  app::db::Connection& db = league();
  for (auto _ : state) {
    app::db::Transaction transaction(db);
    const auto pool = app::history::build_rushmore_candidates(db);
    app::history::carve_rushmore_scopes(
        transaction, kClosingYear,
        engine::history::score_rushmore_candidates(pool.seasons, pool.careers, kClosingYear));
  }
}
BENCHMARK(BM_RushmoreSeasonClose)->Unit(benchmark::kMillisecond);

void BM_UpdateRivalries(benchmark::State& state) {
  app::db::Connection& db = league();
  for (auto _ : state) {
    app::db::Transaction transaction(db);
    app::history::update_rivalries(transaction, kClosingYear);
  }
}
BENCHMARK(BM_UpdateRivalries)->Unit(benchmark::kMillisecond);

}  // namespace
