// Stored games per second: a simulated game's result written through write_game_result
// into a save file, inside one transaction as the day simulation writes its games.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/db/open_save_db.hpp"
#include "app/season/write_game_result.hpp"
#include "bench/average_sides.hpp"
#include "engine/sim/game.hpp"

namespace {

using namespace corvane_bench;

constexpr int64_t kGameRows = 2000;

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Two programs, the players of both sides and kGameRows scheduled games between them.
void seed_league(app::db::Connection& db, const Side& away, const Side& home) {
  db.exec(
      "INSERT INTO conferences (id, name, abbrev) VALUES (1, 'North', 'N');"
      "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
      "roster_limit) "
      "VALUES (1, 1, 'Alder', 'Ants', 'Austin', 'TX', 30.2, -97.7, 50, 35), "
      "(2, 1, 'Birch', 'Bees', 'Boise', 'ID', 43.6, -116.2, 40, 35);");
  app::db::Statement player = db.prepare(
      "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, "
      "hs_class, "
      "hometown, home_state, home_lat, home_lon) VALUES (?1, ?2, 'rostered', 'A', 'B', 'SS', 'R', "
      "'R', 2026, 'X', "
      "'TX', 0, 0)");
  auto add = [&](int64_t id, int64_t program) {
    player.reset();
    player.bind_all(id, program);
    player.run();
  };
  for (const auto& [side, program] : {std::pair{&away, int64_t{1}}, std::pair{&home, int64_t{2}}}) {
    for (const LineupEntry& e : side->lineup) add(e.hitter.id, program);
    for (const Hitter& h : side->bench) add(h.id, program);
    add(side->starter.id, program);
    for (const Pitcher& p : side->bullpen) add(p.id, program);
  }
  app::db::Statement game = db.prepare(
      "INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (?1, 2027, 4, 'regular', "
      "2, 1)");
  for (int64_t id = 1; id <= kGameRows; ++id) {
    game.reset();
    game.bind_all(id);
    game.run();
  }
}

void BM_WriteGameResult(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("corvane-bench-results-" + std::to_string(getpid()) + ".sqlite"))
                               .string();
  remove_save(path);
  Rng hands = rng_from_seed(1);
  const Side away = average_side(hands, 1);
  const Side home = average_side(hands, 101);
  Rng rng = derive_stream(1, kTagGame, {1});
  const GameResult result = simulate_game(away, home, true, rng);
  const bool keep_plays = state.range(0) != 0;
  {
    app::db::Connection db = app::db::open_save_db(path);
    seed_league(db, away, home);
    auto transaction = std::make_unique<app::db::Transaction>(db);
    int64_t id = 0;
    for (auto _ : state) {
      if (id == kGameRows) {
        // Every row is written: start over on a clean slate, off the clock.
        state.PauseTiming();
        transaction.reset();
        transaction = std::make_unique<app::db::Transaction>(db);
        id = 0;
        state.ResumeTiming();
      }
      ++id;
      app::season::write_game_result(*transaction, app::season::GameKey{id, 2, 1}, result,
                                     keep_plays);
    }
    transaction.reset();
  }
  remove_save(path);
  state.SetItemsProcessed(state.iterations());
}
// 0: a game between two computer programs; 1: one of the player's games, plays kept.
BENCHMARK(BM_WriteGameResult)->Arg(0)->Arg(1);

}  // namespace
