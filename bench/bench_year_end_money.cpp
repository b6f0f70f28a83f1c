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
#include "engine/history/rushmore_types.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace {

using namespace corvane_bench;

constexpr std::int64_t kYear = 2027;
constexpr const char* kKinds[] = {"stadium", "clubhouse", "indoor", "dev_center", "field"};
constexpr const char* kPersonas[] = {"builder", "win_now", "frugal"};

// Every program with a season, five facilities, a head coach and three assistants, three
// boosters, two former stars fit to become boosters, and money; 150 free coaches; the player
// at program 1.
struct MoneySave {
  app::db::testing::TempDir dir;
  app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));
  engine::history::ScopeCandidates candidates;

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
      add_alumni(builder, p);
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

  // Two departed players whose last seasons at the program ended five years ago.
  void add_alumni(app::test::LeagueBuilder& builder, std::int64_t program) {
    auto& ranked = candidates[engine::history::Scope::program(program)];
    for (std::int64_t i = 0; i < 2; ++i) {
      const std::int64_t id = corvane_bench::player_id(program, 50 + i);
      builder.add(league::Player{.id = id, .status = "departed", .hs_class = kYear - 9});
      for (std::int64_t year : {kYear - 6, kYear - 5})
        builder.add(league::PlayerSeason{.player_id = id, .year = year, .program_id = program});
      engine::history::RushmoreCandidate star;
      star.player_id = id;
      star.war = 8.0 - static_cast<double>(i);
      star.first = kYear - 6;
      star.last = kYear - 5;
      star.program_id = program;
      star.score = 0.9 - 0.2 * static_cast<double>(i);
      star.seasons = 2;
      ranked.push_back(star);
    }
  }
};

MoneySave& money_save() {
  static const std::unique_ptr<MoneySave> save = std::make_unique<MoneySave>();
  return *save;
}

using app::budget::booster_season_step;
using app::budget::open_new_books;
using app::budget::staff_market_step;
using app::db::Transaction;
using app::save::GameRow;

// Times `step` in a transaction that rolls back untimed, so every iteration starts from the
// same save; `prepare` runs untimed in that transaction first.
template <class Prepare, class Step>
void time_rolled_back(benchmark::State& state, Prepare prepare, Step step) {
  MoneySave& save = money_save();
  const GameRow game = app::save::load_game_row(save.connection);
  for (auto _ : state) {
    state.PauseTiming();
    auto transaction = std::make_optional<Transaction>(save.connection);
    prepare(*transaction, game);
    state.ResumeTiming();
    step(*transaction, game, save);
    state.PauseTiming();
    transaction.reset();
    state.ResumeTiming();
  }
}

void nothing(Transaction&, const GameRow&) {}

void BM_BoosterSeasonStep(benchmark::State& state) {
  time_rolled_back(state, nothing, [](Transaction& t, const GameRow& game, MoneySave& save) {
    booster_season_step(t, game, save.candidates);
  });
}
BENCHMARK(BM_BoosterSeasonStep)->Unit(benchmark::kMillisecond);

void BM_OpenNewBooks(benchmark::State& state) {
  time_rolled_back(state, nothing, [](Transaction& t, const GameRow& game, MoneySave&) {
    open_new_books(t, game);
  });
}
BENCHMARK(BM_OpenNewBooks)->Unit(benchmark::kMillisecond);

// The staff market alone, on the year's books.
void BM_StaffMarketStep(benchmark::State& state) {
  time_rolled_back(state, open_new_books, [](Transaction& t, const GameRow& game, MoneySave&) {
    staff_market_step(t, game);
  });
}
BENCHMARK(BM_StaffMarketStep)->Unit(benchmark::kMillisecond);

// The three steps one after another, as the season closes and the budget phase opens and ends.
void BM_ThreeMoneySteps(benchmark::State& state) {
  time_rolled_back(state, nothing, [](Transaction& t, const GameRow& game, MoneySave& save) {
    booster_season_step(t, game, save.candidates);
    open_new_books(t, game);
    staff_market_step(t, game);
  });
}
BENCHMARK(BM_ThreeMoneySteps)->Unit(benchmark::kMillisecond);

}  // namespace
