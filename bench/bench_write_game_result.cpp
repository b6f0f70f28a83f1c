// Stored games per second: a simulated game's result written through write_game_result
// into a save file, inside one transaction, and a day of 155 games written through one
// GameResultWriter and flushed, as the day simulation writes its games.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/db/open_save_db.hpp"
#include "app/season/game_result_writer.hpp"
#include "app/season/write_game_result.hpp"
#include "bench/average_sides.hpp"
#include "engine/sim/game.hpp"
#include "tests/support/fixture_saves.hpp"

namespace {

using namespace corvane_bench;

constexpr int64_t kGameRows = 2000;

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Two programs, the players of both sides and kGameRows scheduled games between them.
void seed_league(app::db::Connection& db, const Side& away, const Side& home) {
  app::test::LeagueBuilder builder(db);
  app::test::add_two_programs(builder);
  auto add = [&](int64_t id, int64_t program) {
    builder.add(app::test::league::Player{.id = id,
                                          .program_id = program,
                                          .first_name = "A",
                                          .last_name = "B",
                                          .hometown = "X",
                                          .home_lat = 0,
                                          .home_lon = 0});
  };
  for (const auto& [side, program] : {std::pair{&away, int64_t{1}}, std::pair{&home, int64_t{2}}}) {
    for (const LineupEntry& e : side->lineup) add(e.hitter.id, program);
    for (const Hitter& h : side->bench) add(h.id, program);
    add(side->starter.id, program);
    for (const Pitcher& p : side->bullpen) add(p.id, program);
  }
  for (int64_t id = 1; id <= kGameRows; ++id)
    builder.add(app::test::league::Game{.id = id, .day = 4, .home_id = 2, .away_id = 1});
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
      app::season::write_game_result(
          *transaction, app::season::DayGame{id, "regular", 2, 1, 0, false}, result, keep_plays);
    }
    transaction.reset();
  }
  remove_save(path);
  state.SetItemsProcessed(state.iterations());
}
// 0: a game between two computer programs; 1: one of the player's games, plays kept.
BENCHMARK(BM_WriteGameResult)->Arg(0)->Arg(1);

constexpr int64_t kDayGames = 155;

// Items are games: each iteration stores a day of computer games and flushes their lines.
void BM_WriteDayOfGames(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("corvane-bench-day-" + std::to_string(getpid()) + ".sqlite"))
                               .string();
  remove_save(path);
  Rng hands = rng_from_seed(1);
  const Side away = average_side(hands, 1);
  const Side home = average_side(hands, 101);
  Rng rng = derive_stream(1, kTagGame, {1});
  const GameResult result = simulate_game(away, home, true, rng);
  {
    app::db::Connection db = app::db::open_save_db(path);
    seed_league(db, away, home);
    auto transaction = std::make_unique<app::db::Transaction>(db);
    int64_t id = 0;
    for (auto _ : state) {
      if (id + kDayGames > kGameRows) {
        state.PauseTiming();
        transaction.reset();
        transaction = std::make_unique<app::db::Transaction>(db);
        id = 0;
        state.ResumeTiming();
      }
      app::season::GameResultWriter writer(*transaction);
      for (int64_t g = 0; g < kDayGames; ++g)
        writer.add(app::season::DayGame{++id, "regular", 2, 1, 0, false}, result, false);
      writer.flush();
    }
    transaction.reset();
  }
  remove_save(path);
  state.SetItemsProcessed(state.iterations() * kDayGames);
}
BENCHMARK(BM_WriteDayOfGames)->Unit(benchmark::kMillisecond);

}  // namespace
