// The history views on the history benchmarks' league (310 programs, ten closed seasons,
// mountains backfilled year by year, the rivalry heat of every close): the ledger, the
// timeline, the national mountain and one program's, the program's candidates, and one
// program's rivals and its series against its hottest rival, each a whole command call.
#include <benchmark/benchmark.h>

#include "app/dispatch/invoke.hpp"
#include "app/history/rivalry_store.hpp"
#include "bench/history_league.hpp"
#include "tests/app/career/career_save.hpp"

namespace {

constexpr std::int64_t kProgram = 1;

app::AppContext& context() {
  static app::AppContext* context = [] {
    auto* made = new app::AppContext;
    app::db::Connection db = bench::make_league();
    db.exec(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting) "
        "VALUES (1, 1, 'Ann', 'Ash', 'head', 50); UPDATE game SET user_program_id = 1");
    app::save::backfill_rushmore(db);
    app::test::open_in(*made, std::move(db));
    return made;
  }();
  return *context;
}

void run(benchmark::State& state, const char* command, const app::Json& args) {
  app::AppContext& app_context = context();
  for (auto _ : state) {
    const app::dispatch::Reply reply = app::dispatch::invoke(app_context, command, args);
    if (!reply.ok) state.SkipWithError(reply.error.c_str());
    benchmark::DoNotOptimize(reply.value);
  }
}

void BM_ProgramLedger(benchmark::State& state) {
  run(state, "program_ledger", app::Json::object());
}
BENCHMARK(BM_ProgramLedger)->Unit(benchmark::kMillisecond);

void BM_HistoryTimeline(benchmark::State& state) {
  run(state, "history_timeline", app::Json::object());
}
BENCHMARK(BM_HistoryTimeline)->Unit(benchmark::kMillisecond);

void BM_RushmoreNational(benchmark::State& state) {
  run(state, "rushmore", {{"scope", {{"kind", "national"}}}});
}
BENCHMARK(BM_RushmoreNational)->Unit(benchmark::kMillisecond);

void BM_RushmoreProgram(benchmark::State& state) {
  run(state, "rushmore", {{"scope", {{"kind", "program"}, {"id", kProgram}}}});
}
BENCHMARK(BM_RushmoreProgram)->Unit(benchmark::kMillisecond);

void BM_RushmoreCandidates(benchmark::State& state) {
  run(state, "rushmore_candidates", app::Json::object());
}
BENCHMARK(BM_RushmoreCandidates)->Unit(benchmark::kMillisecond);

void BM_Rivals(benchmark::State& state) { run(state, "rivals", {{"programId", kProgram}}); }
BENCHMARK(BM_Rivals)->Unit(benchmark::kMillisecond);

void BM_RivalrySeries(benchmark::State& state) {
  app::AppContext& app_context = context();
  std::int64_t rival = 0;
  {
    std::lock_guard lock(app_context.session.mutex);
    const auto rivals = app::history::load_rivals(app_context.session.open->connection, kProgram);
    if (!rivals.empty()) rival = rivals.front().rival_id;
  }
  if (rival == 0) state.SkipWithError("the program has no rival");
  run(state, "rivalry_series", {{"programId", kProgram}, {"rivalId", rival}});
}
BENCHMARK(BM_RivalrySeries)->Unit(benchmark::kMillisecond);

}  // namespace
