// The season projection on a 310-program league (8,680 games, field 64): the engine's 1,000
// runs on one thread before the season, at mid-season and after the regular season, and on a
// save the standings odds (cold: opening line and current odds projected and stored; after a
// day: the current odds projected on 1, 2, 4 or all of the machine's threads; warm: read from the
// cache) and the season preview.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/platform/parallel.hpp"
#include "bench/full_league.hpp"
#include "engine/season/schedule.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/engine/projection/projection_league.hpp"

namespace {

using namespace corvane_bench;
using engine::projection::ProjectedResult;

engine::projection::test::League engine_league(std::int64_t played_halves) {
  auto league = engine::projection::test::drawn_league(31, 10, 310);
  engine::Rng rng = engine::rng_from_seed(1);
  for (std::size_t g = 0; g < league.games.size() * played_halves / 2; ++g)
    league.games[g].result =
        engine::rng_uniform(rng) < 0.54 ? ProjectedResult::HomeWon : ProjectedResult::AwayWon;
  return league;
}

void BM_ProjectSeason(benchmark::State& state) {
  const auto league = engine_league(state.range(0));
  if (league.games.size() != 8680) state.SkipWithError("not a full season");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        engine::projection::project_season(league.teams, league.games, engine::Rules{}, 44, 2027));
}
BENCHMARK(BM_ProjectSeason)
    ->ArgName("played_halves")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// A full league with rosters and its drawn regular season, half of it played (none in the
// preseason), the player at program 5, open in a session.
struct ProjectionSave {
  app::db::testing::TempDir dir;
  app::AppContext context;

  explicit ProjectionSave(const char* phase = "regular_season") {
    const bool preseason = std::string_view(phase) == "preseason";
    app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    add_rosters(builder, rng);
    builder.add(league::GameRow{.phase = phase, .user_program_id = 5});
    connection.exec("UPDATE programs SET primary_color = '#1f3a5f', secondary_color = '#f2f2f2'");
    add_cards(builder);
    std::vector<engine::season::ScheduleProgram> programs;
    for (std::int64_t p = 1; p <= kPrograms; ++p)
      programs.push_back({p, (p - 1) / 10 + 1, 30.0 + p * 0.05, -100.0 + (p % 10) * 0.5});
    const auto games = engine::season::generate_season_games(programs, 10, true, rng);
    for (std::size_t g = 0; g < games.size(); ++g) {
      league::Game game{.year = 2027,
                        .day = games[g].day,
                        .home_id = games[g].home_id,
                        .away_id = games[g].away_id,
                        .conference = games[g].conference};
      if (!preseason && g < games.size() / 2) {
        game.home_runs = engine::rng_range_inclusive(rng, 0, 9);
        game.away_runs = *game.home_runs == 9 ? 3 : *game.home_runs + 1;
      }
      builder.add(game);
    }
    connection.exec("COMMIT");
    context.session.open.emplace("league", std::move(connection));
  }

  app::Json call(const char* command) {
    auto reply = app::dispatch::invoke(context, command, app::Json::object());
    return reply.value;
  }
};

ProjectionSave& projection_save() {
  static const std::unique_ptr<ProjectionSave> save = std::make_unique<ProjectionSave>();
  return *save;
}

ProjectionSave& preseason_save() {
  static const std::unique_ptr<ProjectionSave> save = std::make_unique<ProjectionSave>("preseason");
  return *save;
}

void BM_StandingsOddsCold(benchmark::State& state) {
  ProjectionSave& save = projection_save();
  for (auto _ : state) {
    state.PauseTiming();
    save.context.session.open->connection.exec("DELETE FROM standings_odds");
    state.ResumeTiming();
    if (save.call("standings_odds").size() != kPrograms) state.SkipWithError("no odds");
  }
}
BENCHMARK(BM_StandingsOddsCold)->Unit(benchmark::kMillisecond);

// The first call after a game day: the opening line is cached, and one more result is in. The
// projection runs on `threads` threads (0: the machine's count).
void BM_StandingsOddsAfterDay(benchmark::State& state) {
  app::platform::set_parallel_threads(static_cast<std::size_t>(state.range(0)));
  ProjectionSave& save = projection_save();
  app::db::Connection& connection = save.context.session.open->connection;
  save.call("standings_odds");
  for (auto _ : state) {
    state.PauseTiming();
    connection.exec(
        "UPDATE games SET home_runs = 5, away_runs = 4 "
        "WHERE id = (SELECT MIN(id) FROM games WHERE home_runs IS NULL)");
    state.ResumeTiming();
    if (save.call("standings_odds").size() != kPrograms) state.SkipWithError("no odds");
  }
  app::platform::set_parallel_threads(0);
}
BENCHMARK(BM_StandingsOddsAfterDay)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StandingsOddsWarm(benchmark::State& state) {
  ProjectionSave& save = projection_save();
  save.call("standings_odds");
  for (auto _ : state)
    if (save.call("standings_odds").size() != kPrograms) state.SkipWithError("no odds");
}
BENCHMARK(BM_StandingsOddsWarm)->Unit(benchmark::kMillisecond);

void BM_SeasonPreview(benchmark::State& state) {
  ProjectionSave& save = projection_save();
  for (auto _ : state)
    if (save.call("season_preview").is_null()) state.SkipWithError("no preview");
}
BENCHMARK(BM_SeasonPreview)->Unit(benchmark::kMillisecond);

// The preseason's odds and preview, asked again with nothing changed in between.
void BM_StandingsOddsPreseason(benchmark::State& state) {
  ProjectionSave& save = preseason_save();
  save.call("standings_odds");
  for (auto _ : state)
    if (save.call("standings_odds").size() != kPrograms) state.SkipWithError("no odds");
}
BENCHMARK(BM_StandingsOddsPreseason)->Unit(benchmark::kMillisecond);

void BM_SeasonPreviewPreseason(benchmark::State& state) {
  ProjectionSave& save = preseason_save();
  for (auto _ : state)
    if (save.call("season_preview").is_null()) state.SkipWithError("no preview");
}
BENCHMARK(BM_SeasonPreviewPreseason)->Unit(benchmark::kMillisecond);

}  // namespace
