// The year-end money steps over a full league: the boosters' season close, opening the books
// of 310 programs (with the computer programs' spending) and the staff market that follows.
// Each run rolls back, so every iteration starts from the same save.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/budget/books_step.hpp"
#include "app/budget/booster_season_step.hpp"
#include "app/budget/staff_market_step.hpp"
#include "app/db/open_save_db.hpp"
#include "app/save/game_row_store.hpp"
#include "bench/full_league.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace {

using namespace corvane_bench;

constexpr std::int64_t kYear = 2027;
constexpr const char* kKinds[] = {"stadium", "clubhouse", "indoor", "dev_center", "field"};
constexpr const char* kPersonas[] = {"builder", "win_now", "frugal"};

// Every program with a season, five facilities, a head coach and three assistants, three
// boosters and money; 150 free coaches; the player at program 1.
struct MoneySave {
  app::db::testing::TempDir dir;
  app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));

  MoneySave() {
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    add_rosters(builder, rng);
    builder.add(league::GameRow{.year = kYear, .phase = "postseason_wrap", .user_program_id = 1});
    league::Id coach = 1;
    for (std::int64_t p = 1; p <= kPrograms; ++p) {
      const auto w = engine::rng_range_inclusive(rng, 10, 45);
      builder.add(league::Season{.program_id = p, .year = kYear, .w = w, .l = 56 - w});
      for (std::int64_t k = 0; k < 5; ++k)
        builder.add(league::Facility{p, kKinds[k], engine::rng_range_inclusive(rng, 0, 5),
                                     kYear - engine::rng_range_inclusive(rng, 0, 35)});
      for (std::int64_t b = 0; b < 3; ++b)
        builder.add(league::Booster{.program_id = p,
                                    .capacity = engine::rng_range_inclusive(rng, 10, 200) * 1000,
                                    .enthusiasm = engine::rng_range_inclusive(rng, 0, 100)});
      for (std::int64_t c = 0; c < 4; ++c)
        builder.add(league::Coach{.id = coach++,
                                  .program_id = p,
                                  .role = c == 0 ? "head" : "assistant",
                                  .recruiting = engine::rng_range_inclusive(rng, 30, 70),
                                  .salary = engine::rng_range_inclusive(rng, 60, 300) * 1000});
    }
    for (int i = 0; i < 150; ++i)
      builder.add(league::Coach{.id = coach++,
                                .role = "assistant",
                                .recruiting = engine::rng_range_inclusive(rng, 20, 80)});
    auto money = connection.prepare(
        "UPDATE programs SET reserves = ?2, persona = ?3, university_grant = 150000 WHERE id = ?1");
    for (std::int64_t p = 1; p <= kPrograms; ++p) {
      money.bind_all(p, engine::rng_range_inclusive(rng, -500, 20'000) * 1000, kPersonas[p % 3]);
      money.run();
      money.reset();
    }
    connection.exec("COMMIT");
  }
};

MoneySave& money_save() {
  static const std::unique_ptr<MoneySave> save = std::make_unique<MoneySave>();
  return *save;
}

// Without Mount Rushmore candidates: every new booster is a generated local donor.
void BM_BoosterSeasonStep(benchmark::State& state) {
  MoneySave& save = money_save();
  const app::save::GameRow game = app::save::load_game_row(save.connection);
  for (auto _ : state) {
    auto transaction = std::make_optional<app::db::Transaction>(save.connection);
    app::budget::booster_season_step(*transaction, game, {});
    state.PauseTiming();
    transaction.reset();  // rolled back
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoosterSeasonStep)->Unit(benchmark::kMillisecond);

void BM_OpenNewBooks(benchmark::State& state) {
  MoneySave& save = money_save();
  const app::save::GameRow game = app::save::load_game_row(save.connection);
  for (auto _ : state) {
    auto transaction = std::make_optional<app::db::Transaction>(save.connection);
    app::budget::open_new_books(*transaction, game);
    state.PauseTiming();
    transaction.reset();  // rolled back
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenNewBooks)->Unit(benchmark::kMillisecond);

// The three steps one after another, as the season closes and the budget phase opens and ends.
void BM_ThreeMoneySteps(benchmark::State& state) {
  MoneySave& save = money_save();
  const app::save::GameRow game = app::save::load_game_row(save.connection);
  for (auto _ : state) {
    auto transaction = std::make_optional<app::db::Transaction>(save.connection);
    app::budget::booster_season_step(*transaction, game, {});
    app::budget::open_new_books(*transaction, game);
    app::budget::staff_market_step(*transaction, game);
    state.PauseTiming();
    transaction.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThreeMoneySteps)->Unit(benchmark::kMillisecond);

}  // namespace
