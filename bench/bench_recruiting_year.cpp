// A whole recruiting year of a new 310-program world with no player's program, as a new save's
// first rosters run it: the first class (3,488 recruits for 2,790 open places), the four
// pitching weeks with every program's computer pitches, every signing wave and the close.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "app/db/connection.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/recruiting/recruiting_week.hpp"
#include "app/recruiting/signing_waves.hpp"
#include "app/save/game_row_store.hpp"
#include "bench/new_world_save.hpp"

namespace {

// A fresh in-memory copy of the world for each round, so every round recruits the same class.
app::db::Connection copy_of(app::db::Connection& source) {
  app::db::Connection copy = app::db::Connection::open_memory();
  sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
  sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  copy.exec("PRAGMA foreign_keys = 1");
  return copy;
}

void BM_RecruitingYearOfNewWorld(benchmark::State& state) {
  app::db::Connection& world = bench::new_world_save().connection;
  for (auto _ : state) {
    state.PauseTiming();
    app::db::Connection connection = copy_of(world);
    state.ResumeTiming();
    {
      app::db::Transaction transaction(connection);
      app::recruiting::generate_recruit_class(transaction, bench::kSeed, bench::kYear);
      transaction.commit();
    }
    for (int week = 1; week <= 4; ++week) app::recruiting::resolve_recruiting_week(connection);
    if (app::save::load_recruiting_week(connection) == 5) {
      app::recruiting::run_signing_waves(connection, std::nullopt,
                                         app::recruiting::PlayerSigning::Automatic);
    }
    state.counters["signed"] =
        static_cast<double>(connection.query_int("SELECT COUNT(*) FROM commitments"));
    state.counters["waves"] = static_cast<double>(app::save::load_signing_wave(connection));
  }
}
BENCHMARK(BM_RecruitingYearOfNewWorld)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
