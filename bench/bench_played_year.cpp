// The day loop and the year's turn on a copy of a played save (CORVANE_PLAYED_SAVE, for
// example the five-year save bench_read_sweep writes with CORVANE_SWEEP_YEARS=5), where the box
// lines, careers and history of past years weigh on every write: `sim` days late in the
// regular season and in the postseason, the regular season as one call, every `advance` and
// the whole year. Times are the process's CPU seconds, so a shared machine does not inflate them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/json.hpp"
#include "app/platform/paths.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/games_store.hpp"
#include "bench/cpu_seconds.hpp"
#include "bench/play_all_but.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

using app::Json;
using bench::seconds_of;

const Json kDay{{"scope", "day"}};
const Json kPhase{{"scope", "phase"}};

class PlayedSave {
 public:
  // Opens a copy of `path`; the original is never written.
  explicit PlayedSave(const char* path) {
    const std::filesystem::path own = app::platform::saves_dir() / "played.sqlite";
    std::filesystem::create_directories(own.parent_path());
    std::filesystem::copy_file(path, own);
    ok("open_save", {{"id", "played"}});
  }

  Json ok(const std::string& command, const Json& args = Json::object()) {
    const auto reply = app::dispatch::invoke(context_, command, args);
    if (!reply.ok) throw std::runtime_error(command + ": " + reply.error);
    return reply.value;
  }
  app::db::Connection& connection() { return context_.session.open->connection; }
  std::int64_t number(const std::string& sql) { return connection().query_int(sql); }
  std::string phase() {
    auto statement = connection().prepare("SELECT phase FROM game");
    statement.step();
    return statement.column_text(0);
  }

  // Plays or resolves what holds the phase.
  void resolve() {
    const std::string now = phase();
    if (now == "regular_season" || now == "postseason") ok("sim", kPhase);
    if (now == "recruiting") {
      while (number("SELECT recruiting_week FROM game") < 5) ok("end_recruiting_week");
      ok("finish_signing");
    }
  }
  // Only a fired coach is refused; he takes the first job offered, as a player would.
  void advance() {
    if (app::dispatch::invoke(context_, "advance", Json::object()).ok) return;
    ok("accept_offer", {{"programId", number("SELECT MIN(program_id) FROM job_offers WHERE "
                                             "year = (SELECT year FROM game)")}});
    ok("advance");
  }
  // Moves on to `wanted`, resolving every phase on the way.
  void reach(const std::string& wanted) {
    while (phase() != wanted) {
      resolve();
      advance();
    }
  }

  // The regular season played but for its last `days` days.
  void play_all_but(std::int64_t days) { bench::play_all_but(connection(), days); }

 private:
  app::test::ScopedDataDir data_;
  app::AppContext context_;
};

// The played save, or the benchmark skipped when none is named.
const char* played_path(benchmark::State& state) {
  const char* path = std::getenv("CORVANE_PLAYED_SAVE");
  if (path == nullptr || !std::filesystem::exists(path))
    state.SkipWithError("CORVANE_PLAYED_SAVE names no played save");
  return path;
}

void BM_PlayedSimDayLate(benchmark::State& state) {
  const char* path = played_path(state);
  if (path == nullptr || state.error_occurred()) return;
  PlayedSave save(path);
  save.reach("regular_season");
  save.play_all_but(state.max_iterations + 1);
  save.ok("sim", kDay);
  for (auto _ : state) benchmark::DoNotOptimize(save.ok("sim", kDay));
}
BENCHMARK(BM_PlayedSimDayLate)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_PlayedPostseasonDay(benchmark::State& state) {
  const char* path = played_path(state);
  if (path == nullptr || state.error_occurred()) return;
  PlayedSave save(path);
  save.reach("postseason");
  save.ok("sim", kDay);
  for (auto _ : state) benchmark::DoNotOptimize(save.ok("sim", kDay));
}
BENCHMARK(BM_PlayedPostseasonDay)->Unit(benchmark::kMillisecond)->Iterations(8);

// One year from the preseason to the next: every call's CPU seconds, each advance apart.
void BM_PlayedYear(benchmark::State& state) {
  const char* path = played_path(state);
  if (path == nullptr || state.error_occurred()) return;
  for (auto _ : state) {
    state.PauseTiming();
    PlayedSave save(path);
    save.reach("preseason");
    state.ResumeTiming();
    int transition = 0;
    double whole_year = 0.0, slowest_advance = 0.0;
    do {
      const std::string from = save.phase();
      const double resolve = seconds_of([&] { save.resolve(); });
      if (resolve > 0.001) state.counters["resolve." + from + "_s"] = resolve;
      const double advance = seconds_of([&] { save.advance(); });
      whole_year += resolve + advance;
      slowest_advance = std::max(slowest_advance, advance);
      state.counters[std::to_string(transition++) + "." + from + "_s"] = advance;
    } while (save.phase() != "preseason");
    state.counters["year_s"] = whole_year;
    state.counters["slowest_advance_s"] = slowest_advance;
  }
}
BENCHMARK(BM_PlayedYear)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
