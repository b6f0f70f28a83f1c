// `sim` one day at a time through the dispatcher on a new save of the shipped universe (310
// programs): days late in the regular season and days of the postseason, each call timed on
// its own after one untimed call, as a player clicking "sim a day" makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/games_store.hpp"
#include "bench/play_all_but.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

using app::Json;

class DaySave {
 public:
  DaySave() {
    context_.seed_source = [] { return std::uint64_t{20270101}; };
    ok("create_save", {{"name", "Bench"}});
    ok("choose_program", app::test::choose_program_args(1));
    ok("advance");
  }

  Json ok(const char* command, const Json& args = Json::object()) {
    const auto reply = app::dispatch::invoke(context_, command, args);
    if (!reply.ok) throw std::runtime_error(std::string(command) + ": " + reply.error);
    return reply.value;
  }
  app::db::Connection& connection() { return context_.session.open->connection; }

  // The regular season played but for its last `days` days.
  void play_all_but(std::int64_t days) { bench::play_all_but(connection(), days); }

 private:
  app::test::ScopedDataDir data_;
  app::AppContext context_;
};

const Json kDay{{"scope", "day"}};

void BM_SimDayLate(benchmark::State& state) {
  DaySave save;
  save.play_all_but(state.max_iterations + 1);
  save.ok("sim", kDay);
  for (auto _ : state) benchmark::DoNotOptimize(save.ok("sim", kDay));
}
BENCHMARK(BM_SimDayLate)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_SimPostseasonDay(benchmark::State& state) {
  DaySave save;
  save.ok("sim", {{"scope", "phase"}});
  save.ok("advance");
  save.ok("sim", kDay);
  for (auto _ : state) benchmark::DoNotOptimize(save.ok("sim", kDay));
}
BENCHMARK(BM_SimPostseasonDay)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
