// Rating a full league from its rosters and freezing its preseason ranking: 310 programs of 34
// players, every fifth with a saved card.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/db/open_save_db.hpp"
#include "app/projection/team_strengths.hpp"
#include "app/season/write_preseason_rankings.hpp"
#include "bench/full_league.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace {

using namespace corvane_bench;

struct LeagueSave {
  app::db::testing::TempDir dir;
  app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));

  LeagueSave() {
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    builder.add(league::GameRow{.phase = "preseason"});
    add_rosters(builder, rng);
    add_cards(builder);
    connection.exec("COMMIT");
  }
};

LeagueSave& league_save() {
  static const std::unique_ptr<LeagueSave> save = std::make_unique<LeagueSave>();
  return *save;
}

// Every program with the staff's choices, and the user's program (it has a card) from his card.
void BM_TeamStrengths(benchmark::State& state) {
  LeagueSave& save = league_save();
  for (auto _ : state) {
    auto units = app::projection::team_strengths(save.connection, 5);
    if (units.size() != kPrograms) state.SkipWithError("a program was not rated");
    benchmark::DoNotOptimize(units);
  }
}
BENCHMARK(BM_TeamStrengths)->Unit(benchmark::kMillisecond);

// The whole yearly write: game row, prestige, units of every program, ranking and 310 rows.
void BM_WritePreseasonRankings(benchmark::State& state) {
  LeagueSave& save = league_save();
  for (auto _ : state) {
    state.PauseTiming();
    save.connection.exec("DELETE FROM preseason_rankings");
    state.ResumeTiming();
    app::season::write_preseason_rankings(save.connection);
  }
}
BENCHMARK(BM_WritePreseasonRankings)->Unit(benchmark::kMillisecond);

}  // namespace
