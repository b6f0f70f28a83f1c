// The history views on the history benchmarks' league (310 programs, ten closed seasons,
// mountains backfilled year by year, the rivalry heat of every close): the ledger, the
// timeline, the closing year's review, the national mountain and one program's, the program's
// candidates and the last close's carvings, and the program's rivals (its three hottest pairings,
// as the league draws none on this schedule) and its series against the hottest, each a whole
// command call.
#include <benchmark/benchmark.h>

#include "app/dispatch/invoke.hpp"
#include "bench/bridge_call.hpp"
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
    db.exec(
        "INSERT INTO rivalries (program_a, program_b, since, heat) SELECT program_a, "
        "program_b, 2017, weight FROM rivalry_heat WHERE program_a = 1 OR program_b = 1 "
        "ORDER BY weight DESC LIMIT 3");
    app::test::open_in(*made, std::move(db));
    return made;
  }();
  return *context;
}

void run(benchmark::State& state, const char* command, const app::Json& args) {
  app::AppContext& app_context = context();
  for (auto _ : state) bench::bridge_call(state, app_context, command, args);
}

void BM_ProgramLedger(benchmark::State& state) {
  run(state, "program_ledger", app::Json::object());
}
BENCHMARK(BM_ProgramLedger)->Unit(benchmark::kMillisecond);

void BM_HistoryTimeline(benchmark::State& state) {
  run(state, "history_timeline", app::Json::object());
}
BENCHMARK(BM_HistoryTimeline)->Unit(benchmark::kMillisecond);

void BM_SeasonReview(benchmark::State& state) { run(state, "season_review", app::Json::object()); }
BENCHMARK(BM_SeasonReview)->Unit(benchmark::kMillisecond);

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

// The faces carved in the last close on the program's three mountains.
void BM_RushmoreCarvings(benchmark::State& state) {
  run(state, "rushmore_carvings", {{"year", bench::kClosingYear}});
}
BENCHMARK(BM_RushmoreCarvings)->Unit(benchmark::kMillisecond);

// The bench program and its hottest rival.
std::pair<std::int64_t, std::int64_t> hottest_pair() {
  app::AppContext& app_context = context();
  std::lock_guard lock(app_context.session.mutex);
  auto statement = app_context.session.open->connection.prepare(
      "SELECT program_a, program_b FROM rivalries ORDER BY heat DESC LIMIT 1");
  // The program of the bench is one of the pair; the other is its rival.
  if (!statement.step()) return {kProgram, 0};
  const std::int64_t a = statement.column_int(0), b = statement.column_int(1);
  return {kProgram, a == kProgram ? b : a};
}

void BM_Rivals(benchmark::State& state) { run(state, "rivals", {{"programId", kProgram}}); }
BENCHMARK(BM_Rivals)->Unit(benchmark::kMillisecond);

void BM_RivalrySeries(benchmark::State& state) {
  const auto [program, rival] = hottest_pair();
  if (rival == 0) state.SkipWithError("the save has no rivalry");
  run(state, "rivalry_series", {{"programId", program}, {"rivalId", rival}});
}
BENCHMARK(BM_RivalrySeries)->Unit(benchmark::kMillisecond);

}  // namespace
