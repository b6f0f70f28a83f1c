// The recruiting desk's reads in week 1 of a 310-program world's first class (about 3,500
// recruits, a million interest entries): the board (`recruits`: three leader-score scans per
// recruit), one recruit's detail (`recruit`: the whole board, then his race) and the staff's
// suggestions (`suggest_targets`: the 20,200-pitch gain table on every call) and the staff's
// automatic week (`auto_recruit_week`: the gain table, the board, the scouting and the pitches).
#include <benchmark/benchmark.h>

#include <mutex>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "bench/bridge_call.hpp"
#include "bench/new_world_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

// The world with its class in week 1, the player at a mid-table program, open in a session.
struct DeskSession {
  app::test::ScopedDataDir data;
  app::AppContext context;
  std::int64_t recruit_id = 0;

  DeskSession() {
    bench::WorldSave& world = bench::new_world_save();
    {
      app::db::Transaction transaction(world.connection);
      app::recruiting::generate_recruit_class(transaction, bench::kSeed, bench::kYear);
      transaction.commit();
    }
    world.connection.exec("UPDATE game SET user_program_id = 155, recruiting_week = 1");
    recruit_id = world.connection.query_int(
        "SELECT id FROM players WHERE hs_class = 2027 AND stars IS NOT NULL "
        "ORDER BY id LIMIT 1 OFFSET 1700");
    std::lock_guard lock(context.session.mutex);
    context.session.open.emplace("bench", app::db::open_save_db(world.path));
  }

  app::Json call(const char* command, const app::Json& args) {
    auto reply = app::dispatch::invoke(context, command, args);
    if (!reply.ok) throw std::runtime_error(reply.error);
    return std::move(reply.value);  // a copy would be timed with the command
  }
};

DeskSession& desk() {
  static DeskSession session;
  return session;
}

void BM_RecruitBoard(benchmark::State& state) {
  DeskSession& session = desk();
  for (auto _ : state) bench::bridge_call(state, session.context, "recruits");
  state.counters["recruits"] =
      static_cast<double>(session.call("recruits", app::Json::object()).size());
}
BENCHMARK(BM_RecruitBoard)->Unit(benchmark::kMillisecond);

void BM_RecruitDetail(benchmark::State& state) {
  DeskSession& session = desk();
  for (auto _ : state)
    bench::bridge_call(state, session.context, "recruit", app::Json{{"id", session.recruit_id}});
}
BENCHMARK(BM_RecruitDetail)->Unit(benchmark::kMillisecond);

// The first call stars the picks; later calls plan the same and add nothing.
void BM_SuggestTargets(benchmark::State& state) {
  DeskSession& session = desk();
  for (auto _ : state) {
    const app::Json fresh = session.call("suggest_targets", app::Json::object());
    benchmark::DoNotOptimize(fresh.size());
  }
}
BENCHMARK(BM_SuggestTargets)->Unit(benchmark::kMillisecond);

// Every round scouts and pitches the whole week afresh: the rows of the round before are gone.
void BM_AutoRecruitWeek(benchmark::State& state) {
  DeskSession& session = desk();
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::lock_guard lock(session.context.session.mutex);
      session.context.session.open->connection.exec(
          "DELETE FROM recruit_pitches WHERE program_id = 155;"
          "DELETE FROM scouting_reports WHERE program_id = 155");
    }
    state.ResumeTiming();
    const app::Json week = session.call("auto_recruit_week", app::Json::object());
    state.counters["pitches"] = static_cast<double>(week["pitches"].size());
    state.counters["scouted"] = static_cast<double>(week["scouted"].size());
  }
}
BENCHMARK(BM_AutoRecruitWeek)->Unit(benchmark::kMillisecond);

}  // namespace
