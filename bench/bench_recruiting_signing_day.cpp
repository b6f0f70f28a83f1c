// The recruiting desk's reads on signing day of a 310-program world's first class, late in the
// waves: the player (a mid-table program) let the staff run every pitching week and signed the
// staff's recommendations in each wave. The desk panel (`recruiting_state`: the snapshot and
// every stored wave replayed), the last week's report (`recruiting_week_report`) and the
// national class table (`class_rankings`).
#include <benchmark/benchmark.h>

#include <mutex>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "bench/new_world_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

constexpr int kSigningCalls = 12;

struct SigningDay {
  app::test::ScopedDataDir data;
  app::AppContext context;
  std::int64_t waves = 0;

  SigningDay() {
    bench::WorldSave& world = bench::new_world_save();
    {
      app::db::Transaction transaction(world.connection);
      app::recruiting::generate_recruit_class(transaction, bench::kSeed, bench::kYear);
      transaction.commit();
    }
    world.connection.exec("UPDATE game SET user_program_id = 155, recruiting_week = 1");
    {
      std::lock_guard lock(context.session.mutex);
      context.session.open.emplace("bench", app::db::open_save_db(world.path));
    }
    for (int week = 1; week <= 4; ++week) {
      call("auto_recruit_week");
      call("end_recruiting_week");
    }
    for (int i = 0; i < kSigningCalls && call("recruiting_state")["week"] == 5; ++i) {
      const app::Json advice = call("recruiting_state")["recommended_signings"];
      call("sign_recruits", app::Json{{"recruitIds", advice}});
    }
    waves = call("recruiting_state")["wave"].get<std::int64_t>();
  }

  app::Json call(const char* command, const app::Json& args = app::Json::object()) {
    const auto reply = app::dispatch::invoke(context, command, args);
    if (!reply.ok) throw std::runtime_error(std::string(command) + ": " + reply.error);
    return reply.value;
  }
};

SigningDay& signing_day() {
  static SigningDay day;
  return day;
}

void BM_RecruitingState(benchmark::State& state) {
  SigningDay& day = signing_day();
  for (auto _ : state) {
    const app::Json panel = day.call("recruiting_state");
    state.counters["on_board"] = panel["on_board"].get<double>();
  }
  state.counters["waves"] = static_cast<double>(day.waves);
}
BENCHMARK(BM_RecruitingState)->Unit(benchmark::kMillisecond);

void BM_RecruitingWeekReport(benchmark::State& state) {
  SigningDay& day = signing_day();
  for (auto _ : state) {
    const app::Json report = day.call("recruiting_week_report");
    state.counters["targets"] = report["targets"].get<double>();
  }
}
BENCHMARK(BM_RecruitingWeekReport)->Unit(benchmark::kMillisecond);

void BM_ClassRankings(benchmark::State& state) {
  SigningDay& day = signing_day();
  for (auto _ : state) {
    const app::Json table = day.call("class_rankings");
    benchmark::DoNotOptimize(table.size());
  }
}
BENCHMARK(BM_ClassRankings)->Unit(benchmark::kMillisecond);

}  // namespace
