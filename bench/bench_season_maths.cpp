// One regular season's maths over the shipped 310-program universe: drawing the schedule, then
// RPI and power ratings over its 8,680 games with drawn results.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/rng.hpp"
#include "engine/season/power.hpp"
#include "engine/season/rpi.hpp"
#include "engine/season/schedule.hpp"
#include "engine/universe/shipped.hpp"

namespace {

using namespace engine::season;

// Ids are list positions plus one, and a conference's number is its one-based place in the
// league's list, found by abbreviation: a program of the third conference gets 3. An abbreviation
// that matched none would get size + 1.
std::vector<ScheduleProgram> shipped_programs() {
  const engine::universe::Universe league =
      engine::universe::load_shipped_universes(*engine::universe::find_shipped_universe("builtin"));
  std::vector<ScheduleProgram> programs;
  for (std::size_t i = 0; i < league.programs.size(); ++i) {
    const auto& p = league.programs[i];
    const auto conference = std::find_if(
        league.conferences.begin(), league.conferences.end(),
        [&](const engine::universe::Conference& c) { return c.abbrev == p.conference; });
    programs.push_back({static_cast<std::int64_t>(i + 1),
                        conference - league.conferences.begin() + 1, p.lat, p.lon});
  }
  return programs;
}

// The stream is derived from fixed values, so each call loads the universe again and draws the
// same schedule that BM_GenerateSeasonGames times.
std::vector<ScheduledGame> season_schedule() {
  engine::Rng rng = engine::derive_stream(42, engine::kTagSchedule, {2027});
  return generate_season_games(shipped_programs(), 10, true, rng);
}

// Scores drawn 0-12 for each side; a tie goes to the away side, as stored games are read.
std::vector<PowerGame> played_season() {
  engine::Rng rng = engine::rng_from_seed(7);
  std::vector<PowerGame> games;
  // The braces evaluate left to right, so a game's first score is drawn before its second; plain
  // function arguments would leave that order to the compiler.
  for (const ScheduledGame& g : season_schedule())
    games.push_back({g.home_id, g.away_id, engine::rng_range_inclusive(rng, 0u, 12u),
                     engine::rng_range_inclusive(rng, 0u, 12u)});
  return games;
}

void BM_GenerateSeasonGames(benchmark::State& state) {
  const auto programs = shipped_programs();
  for (auto _ : state) {
    // Drawing advances the stream, so each round derives it afresh; one shared stream would time a
    // different schedule every round.
    engine::Rng rng = engine::derive_stream(42, engine::kTagSchedule, {2027});
    auto games = generate_season_games(programs, 10, true, rng);
    benchmark::DoNotOptimize(games.data());
  }
}
BENCHMARK(BM_GenerateSeasonGames)->Unit(benchmark::kMillisecond);

void BM_RpiFullSeason(benchmark::State& state) {
  std::vector<TeamGame> entries;
  for (const PowerGame& g : played_season()) {
    // A 5-5 game is no home win, so the away entry below gets the win.
    const bool home_won = g.away_runs < g.home_runs;
    entries.push_back({g.home_id, g.away_id, home_won, true});
    entries.push_back({g.away_id, g.home_id, !home_won, false});
  }
  for (auto _ : state) benchmark::DoNotOptimize(rpi_components(entries));
  // Each game has two entries, one a side, so 17,360 entries count as 8,680 games.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size() / 2));
}
BENCHMARK(BM_RpiFullSeason)->Unit(benchmark::kMillisecond);

void BM_PowerRatingsFullSeason(benchmark::State& state) {
  const auto games = played_season();
  for (auto _ : state) benchmark::DoNotOptimize(power_ratings(games));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(games.size()));
}
BENCHMARK(BM_PowerRatingsFullSeason)->Unit(benchmark::kMillisecond);

}  // namespace
