// The recruiting desk's reads on signing day of a 310-program world's first class, late in the
// waves: the player (a mid-table program) let the staff run every pitching week and then passed
// on every recruit, which keeps his spots open so that the waves keep stopping at him. The desk
// panel (`recruiting_state`: the snapshot and every stored wave replayed), the last week's report
// (`recruiting_week_report`) and the national class table (`class_rankings`).
#include <benchmark/benchmark.h>

#include <mutex>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "bench/new_world_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

// Signing stops while about a third of the class is still on the board: late in the waves,
// yet open.
constexpr double kBoardLeft = 0.35;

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
    const double class_size = static_cast<double>(world.connection.query_int(
        "SELECT COUNT(*) FROM players WHERE hs_class = 2027 AND stars IS NOT NULL"));
    for (app::Json panel = call("recruiting_state");
         panel["week"] == 5 && panel["on_board"].get<double>() > kBoardLeft * class_size;
         panel = call("recruiting_state")) {
      call("sign_recruits", app::Json{{"recruitIds", app::Json::array()}});
    }
    const app::Json panel = call("recruiting_state");
    if (panel["week"] != 5) throw std::runtime_error("signing closed before the benchmark");
    waves = panel["wave"].get<std::int64_t>();
  }

  app::Json call(const char* command, const app::Json& args = app::Json::object()) {
    auto reply = app::dispatch::invoke(context, command, args);
    if (!reply.ok) throw std::runtime_error(std::string(command) + ": " + reply.error);
    return std::move(reply.value);  // a copy would be timed with the command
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
