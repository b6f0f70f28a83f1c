// Stored games per second: a simulated game's result written through write_game_result
// into a save file, inside one transaction, and a day of 155 games written through one
// GameResultWriter and flushed, as the day simulation writes its games.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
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

// A save with kGameRows scheduled games and one simulated result to store in them, written
// inside one transaction that starts over, off the clock, when too few rows are left.
class ResultSave {
 public:
  explicit ResultSave(const char* name)
      : path_((std::filesystem::temp_directory_path() /
               ("corvane-bench-" + std::string(name) + "-" + std::to_string(getpid()) + ".sqlite"))
                  .string()) {
    remove_save(path_);
    Rng hands = rng_from_seed(1);
    const Side away = average_side(hands, 1);
    const Side home = average_side(hands, 101);
    Rng rng = derive_stream(1, kTagGame, {1});
    result_ = simulate_game(away, home, true, rng);
    db_.emplace(app::db::open_save_db(path_));
    seed_league(*db_, away, home);
    transaction_ = std::make_unique<app::db::Transaction>(*db_);
  }
  ~ResultSave() {
    transaction_.reset();
    db_.reset();
    remove_save(path_);
  }

  // The first of the next `count` game ids.
  int64_t take(benchmark::State& state, int64_t count) {
    if (next_ + count > kGameRows + 1) {
      state.PauseTiming();
      transaction_.reset();
      transaction_ = std::make_unique<app::db::Transaction>(*db_);
      next_ = 1;
      state.ResumeTiming();
    }
    next_ += count;
    return next_ - count;
  }
  app::db::Transaction& transaction() { return *transaction_; }
  const GameResult& result() const { return result_; }

 private:
  std::string path_;
  GameResult result_;
  std::optional<app::db::Connection> db_;
  std::unique_ptr<app::db::Transaction> transaction_;
  int64_t next_ = 1;
};

void BM_WriteGameResult(benchmark::State& state) {
  ResultSave save("results");
  const bool keep_plays = state.range(0) != 0;
  for (auto _ : state) {
    const int64_t id = save.take(state, 1);
    app::season::write_game_result(save.transaction(),
                                   app::season::DayGame{id, "regular", 2, 1, 0, false},
                                   save.result(), keep_plays);
  }
  state.SetItemsProcessed(state.iterations());
}
// 0: a game between two computer programs; 1: one of the player's games, plays kept.
BENCHMARK(BM_WriteGameResult)->Arg(0)->Arg(1);

constexpr int64_t kDayGames = 155;

// Items are games: each iteration stores a day of computer games and flushes their lines.
void BM_WriteDayOfGames(benchmark::State& state) {
  ResultSave save("day");
  for (auto _ : state) {
    const int64_t first = save.take(state, kDayGames);
    app::season::GameResultWriter writer(save.transaction());
    for (int64_t id = first; id < first + kDayGames; ++id)
      writer.add(app::season::DayGame{id, "regular", 2, 1, 0, false}, save.result(), false);
    writer.flush();
  }
  state.SetItemsProcessed(state.iterations() * kDayGames);
}
BENCHMARK(BM_WriteDayOfGames)->Unit(benchmark::kMillisecond);

}  // namespace
