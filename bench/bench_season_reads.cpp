// The reads of the year in play late in its regular season on a save with ten closed years (see
// late_season_league.hpp): the season's leaders and one full board, the best seasons with the
// year in play among them, the national mountain and the candidates, each a whole command call;
// the leaders, the best seasons and the mountain also as the first read after a write.
#include <benchmark/benchmark.h>

#include <mutex>

#include "app/dispatch/invoke.hpp"
#include "bench/bridge_call.hpp"
#include "bench/late_season_league.hpp"

namespace {

// With `after_write`, each call follows an untimed write of a row of the year's games.
void run(benchmark::State& state, const char* command, const app::Json& args,
         bool after_write = false) {
  app::AppContext& app_context = bench::late_season_context();
  for (auto _ : state) {
    if (after_write) {
      state.PauseTiming();
      std::lock_guard lock(app_context.session.mutex);
      app_context.session.open->connection.exec(
          "UPDATE games SET away_runs = away_runs WHERE id = 1");
      state.ResumeTiming();
    }
    bench::bridge_call(state, app_context, command, args);
  }
}

const app::Json kNation = {{"kind", "national"}};
const app::Json kSeason = {{"kind", "season"}, {"year", bench::kYearInPlay}};

void BM_LeadersSeasonInPlay(benchmark::State& state) {
  run(state, "leaders", {{"span", kSeason}, {"scope", kNation}});
}
BENCHMARK(BM_LeadersSeasonInPlay)->Unit(benchmark::kMillisecond);

// The first read after a write, as after a game day: the year in play's rows valued again.
void BM_LeadersSeasonInPlayAfterWrite(benchmark::State& state) {
  run(state, "leaders", {{"span", kSeason}, {"scope", kNation}}, true);
}
BENCHMARK(BM_LeadersSeasonInPlayAfterWrite)->Unit(benchmark::kMillisecond);

void BM_LeaderboardSeasonInPlayWar(benchmark::State& state) {
  run(state, "leaderboard",
      {{"span", kSeason}, {"scope", kNation}, {"stat", "WAR"}, {"pitching", false}});
}
BENCHMARK(BM_LeaderboardSeasonInPlayWar)->Unit(benchmark::kMillisecond);

void BM_LeadersBestSeasonsInPlay(benchmark::State& state) {
  run(state, "leaders", {{"span", {{"kind", "best_seasons"}}}, {"scope", kNation}});
}
BENCHMARK(BM_LeadersBestSeasonsInPlay)->Unit(benchmark::kMillisecond);

// The first read after a write: the year in play's rows valued again, then qualified among the
// best seasons.
void BM_LeadersBestSeasonsInPlayAfterWrite(benchmark::State& state) {
  run(state, "leaders", {{"span", {{"kind", "best_seasons"}}}, {"scope", kNation}}, true);
}
BENCHMARK(BM_LeadersBestSeasonsInPlayAfterWrite)->Unit(benchmark::kMillisecond);

void BM_LeadersBestSeasonsConferenceInPlayAfterWrite(benchmark::State& state) {
  run(state, "leaders",
      {{"span", {{"kind", "best_seasons"}}}, {"scope", {{"kind", "conference"}, {"id", 1}}}}, true);
}
BENCHMARK(BM_LeadersBestSeasonsConferenceInPlayAfterWrite)->Unit(benchmark::kMillisecond);

void BM_RushmoreNationalInPlay(benchmark::State& state) {
  run(state, "rushmore", {{"scope", kNation}});
}
BENCHMARK(BM_RushmoreNationalInPlay)->Unit(benchmark::kMillisecond);

// The mountain is not ranked again after a game day.
void BM_RushmoreNationalInPlayAfterWrite(benchmark::State& state) {
  run(state, "rushmore", {{"scope", kNation}}, true);
}
BENCHMARK(BM_RushmoreNationalInPlayAfterWrite)->Unit(benchmark::kMillisecond);

// The candidates are those of the player's program: program 1 is made his.
void BM_RushmoreCandidatesInPlay(benchmark::State& state) {
  {
    app::AppContext& app_context = bench::late_season_context();
    std::lock_guard lock(app_context.session.mutex);
    app_context.session.open->connection.exec("UPDATE game SET user_program_id = 1");
  }
  run(state, "rushmore_candidates", app::Json::object());
}
BENCHMARK(BM_RushmoreCandidatesInPlay)->Unit(benchmark::kMillisecond);

}  // namespace
