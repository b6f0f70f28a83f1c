// The recruiting snapshot and the generation of a recruit class on a new 310-program world:
// every program of the "builtin" universe with its template roster less the 9 freshmen
// (2,790 open places), so the first class holds 3,488 recruits and the snapshot computes
// 3,488 x 310 interest entries.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "app/recruiting/player_store.hpp"
#include "app/recruiting/recruit_class_step.hpp"
#include "app/recruiting/snapshot_store.hpp"
#include "engine/recruiting/snapshot.hpp"
#include "engine/rng.hpp"
#include "engine/universe/shipped.hpp"
#include "engine/world/initial/roster_players.hpp"
#include "engine/world/initial/template_rosters.hpp"

namespace {

constexpr std::int64_t kYear = 2027;
constexpr std::uint64_t kSeed = 20270101;

std::string save_path() {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-recruiting-" + std::to_string(getpid()) + ".sqlite"))
      .string();
}

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Programs and returning players of a new world, without its freshmen and without a class.
void build_world(app::db::Connection& connection) {
  const auto universe =
      engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]);
  const engine::world::WorldData tables = engine::world::load_world_data();
  engine::Rng rng = engine::rng_with_stream(kSeed, engine::kStreamNewWorld);
  app::db::Transaction transaction(connection);
  connection.exec(
      "INSERT INTO conferences (id, name, abbrev) VALUES (1, 'All', 'ALL');"
      "INSERT INTO game (id, name, seed, created_at, year, phase) "
      "VALUES (1, 'Bench', 20270101, '2027-01-01 00:00:00', 2027, 'recruiting')");
  auto insert_program = connection.prepare(
      "INSERT INTO programs (conference_id, school, nickname, city, state, lat, lon, prestige, "
      "roster_limit, "
      "primary_color, secondary_color) VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, 34, ?8, ?9)");
  const std::size_t rosters = engine::world::initial::load_template_rosters().size();
  for (std::size_t i = 0; i < universe.programs.size(); ++i) {
    const auto& p = universe.programs[i];
    insert_program.reset();
    insert_program.bind_all(p.school, p.nickname, p.city, p.state, p.lat, p.lon,
                            std::int64_t{p.prestige}, p.primary, p.secondary);
    insert_program.run();
    const std::int64_t program_id = connection.query_int("SELECT last_insert_rowid()");
    const auto players = engine::world::initial::generate_roster_players(
        tables, i * rosters / universe.programs.size(), static_cast<std::int32_t>(kYear), rng,
        p.lat, p.lon);
    for (const auto& player : players)
      if (player.hs_class != kYear - 1)
        app::recruiting::insert_player(connection, program_id, "rostered", player);
  }
  transaction.commit();
}

struct BenchSave {
  std::string path = save_path();
  app::db::Connection connection;
  BenchSave() : connection((remove_save(path), app::db::open_save_db(path))) {
    build_world(connection);
  }
  ~BenchSave() { remove_save(path); }
};

BenchSave& world_save() {
  static BenchSave save;
  return save;
}

void BM_GenerateFirstClass(benchmark::State& state) {
  app::db::Connection& connection = world_save().connection;
  for (auto _ : state) {
    app::db::Transaction transaction(
        connection);  // rolled back: every round starts without a class
    app::recruiting::generate_recruit_class(transaction, kSeed, kYear);
  }
}
BENCHMARK(BM_GenerateFirstClass)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadSnapshotOfFirstClass(benchmark::State& state) {
  app::db::Connection& connection = world_save().connection;
  app::db::Transaction transaction(connection);
  app::recruiting::generate_recruit_class(transaction, kSeed, kYear);
  for (auto _ : state) {
    const auto snapshot = app::recruiting::load_recruiting_snapshot(connection);
    benchmark::DoNotOptimize(snapshot.interest.data());
    state.counters["recruits"] = static_cast<double>(snapshot.recruits.size());
    state.counters["programs"] = static_cast<double>(snapshot.programs.size());
  }
}
BENCHMARK(BM_LoadSnapshotOfFirstClass)->Unit(benchmark::kMillisecond);

void BM_FillInterestOfFirstClass(benchmark::State& state) {
  app::db::Connection& connection = world_save().connection;
  app::db::Transaction transaction(connection);
  app::recruiting::generate_recruit_class(transaction, kSeed, kYear);
  auto snapshot = app::recruiting::load_recruiting_snapshot(connection);
  for (auto _ : state) {
    engine::recruiting::fill_interest(snapshot);
    benchmark::DoNotOptimize(snapshot.interest.data());
  }
}
BENCHMARK(BM_FillInterestOfFirstClass)->Unit(benchmark::kMillisecond);

}  // namespace
