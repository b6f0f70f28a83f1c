// The season views on the shipped universe (310 programs) late in a played regular season:
// every game played but the last week's, so the home week and the preview have a game to show;
// and the standings once every regular-season game is played, when they keep its places.
// standings, home_week and game_preview each run through the command layer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/save/new_save.hpp"
#include "app/season/day_loop.hpp"
#include "bench/bridge_call.hpp"
#include "engine/rules.hpp"
#include "engine/universe/shipped.hpp"

namespace {

constexpr std::uint64_t kSeed = 20270101;
constexpr std::int64_t kProgram = 1;

std::string save_path(std::int64_t days_left) {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-results-" + std::to_string(getpid()) + "-" + std::to_string(days_left) +
           ".sqlite"))
      .string();
}

struct PlayedSeason {
  app::AppContext context;
  std::int64_t next_game = 0;  // the program's first game of the last week
  std::string path;

  // Plays the regular season up to `days_left` days before its last day.
  explicit PlayedSeason(std::int64_t days_left) : path(save_path(days_left)) {
    auto connection = app::db::open_save_db(path);
    app::save::build_new_save(
        connection, "Bench", kSeed,
        engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]),
        engine::Rules{});
    connection.exec("UPDATE game SET user_program_id = 1, phase = 'regular_season'");
    const std::int64_t last_day = connection.query_int(
        "SELECT MAX(day) FROM games WHERE year = (SELECT year FROM game) AND stage = 'regular'");
    app::season::simulate_through_day(connection, static_cast<std::int32_t>(last_day - days_left),
                                      std::nullopt);
    if (days_left > 0)
      next_game = connection.query_int(
          "SELECT id FROM games WHERE home_runs IS NULL AND (home_id = 1 OR away_id = 1) "
          "ORDER BY day, id LIMIT 1");
    context.session.open.emplace("bench", std::move(connection));
  }
  ~PlayedSeason() {
    context.session.open.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  }
};

PlayedSeason& season() {
  static PlayedSeason played(7);
  return played;
}

PlayedSeason& finished_season() {
  static PlayedSeason played(0);
  return played;
}

void run(benchmark::State& state, const char* command, const app::Json& args) {
  PlayedSeason& played = season();
  for (auto _ : state) bench::bridge_call(state, played.context, command, args);
}

void BM_Standings(benchmark::State& state) { run(state, "standings", app::Json::object()); }
BENCHMARK(BM_Standings)->Unit(benchmark::kMillisecond);

// The first call after a write, which drops what the reads keep (as a played day does).
void run_after_write(benchmark::State& state, const char* command, const app::Json& args,
                     PlayedSeason& played = season()) {
  for (auto _ : state) {
    state.PauseTiming();
    played.context.session.open->connection.exec("UPDATE game SET name = name");
    state.ResumeTiming();
    bench::bridge_call(state, played.context, command, args);
  }
}

void BM_StandingsAfterAWrite(benchmark::State& state) {
  run_after_write(state, "standings", app::Json::object());
}
BENCHMARK(BM_StandingsAfterAWrite)->Unit(benchmark::kMillisecond);

void BM_FinalStandingsAfterAWrite(benchmark::State& state) {
  run_after_write(state, "standings", app::Json::object(), finished_season());
}
BENCHMARK(BM_FinalStandingsAfterAWrite)->Unit(benchmark::kMillisecond);

void BM_HomeWeek(benchmark::State& state) { run(state, "home_week", {{"programId", kProgram}}); }
BENCHMARK(BM_HomeWeek)->Unit(benchmark::kMillisecond);

void BM_GamePreview(benchmark::State& state) {
  run(state, "game_preview", {{"gameId", season().next_game}});
}
BENCHMARK(BM_GamePreview)->Unit(benchmark::kMillisecond);

void BM_GamePreviewAfterAWrite(benchmark::State& state) {
  run_after_write(state, "game_preview", {{"gameId", season().next_game}});
}
BENCHMARK(BM_GamePreviewAfterAWrite)->Unit(benchmark::kMillisecond);

}  // namespace
