// The money view over a full league after 30 closed seasons: `budget` on its own, and
// `set_allocation`, which answers the whole view after its write. 310 programs with 30 years of
// books and seasons, current and departed boosters, finished upgrades and a staff each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "bench/full_league.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/numbered_conference.hpp"

namespace {

using namespace corvane_bench;

// The closed seasons run from 2027 to 2056, which makes kYear 2057.
constexpr std::int64_t kFirstYear = 2027;
constexpr std::int64_t kSeasons = 30;
constexpr std::int64_t kYear = kFirstYear + kSeasons;  // the budget phase after the 30th season
// The facility loop indexes this list with a fixed count of five, so the two must change together.
constexpr const char* kKinds[] = {"stadium", "clubhouse", "indoor", "dev_center", "field"};

// Adds one program's history and people. The coach and booster counters are references because
// their ids run on across programs: each program takes 5 coaches and 20 boosters, so the second
// starts at coach 6 and booster 21. The order of the draws is part of the data; adding or moving
// one changes the values drawn after it.
void add_program_money(app::test::LeagueBuilder& builder, engine::Rng& rng, std::int64_t p,
                       league::Id& coach, league::Id& booster) {
  // Stops before kYear, giving 30 seasons and 30 closed books. Development and recruiting move in
  // steps of 50,000 from 0 to 400,000, and tickets range from 100,000 to 900,000.
  for (std::int64_t y = kFirstYear; y < kYear; ++y) {
    builder.add(league::Season{.program_id = p, .year = y});
    builder.add(league::Budget{.program_id = p,
                               .year = y,
                               .development = engine::rng_range_inclusive(rng, 0, 8) * 50'000,
                               .recruiting = engine::rng_range_inclusive(rng, 0, 8) * 50'000,
                               .conference = 1'000'000,
                               .tickets = engine::rng_range_inclusive(rng, 100, 900) * 1000,
                               .salaries = 600'000,
                               .home_games = 25,
                               .demand = engine::rng_range_inclusive(rng, 1000, 9000),
                               .fans = engine::rng_range_inclusive(rng, 1000, 5000),
                               .ticket_price = 1'500});
  }
  // This year's books, opened as the budget phase begins.
  builder.add(league::Budget{.program_id = p, .year = kYear, .conference = 1'000'000});
  for (std::int64_t k = 0; k < 5; ++k) {
    // Drawn once and kept, so that the facility's level agrees with its finished projects. Level 3
    // brings projects to levels 1, 2 and 3, costing 1, 2 and 3 million, started in 2028, 2029 and
    // 2030 and each ready a year later.
    const std::int64_t level = engine::rng_range_inclusive(rng, 1, 5);
    builder.add(
        league::Facility{p, kKinds[k], level, kYear - engine::rng_range_inclusive(rng, 0, 30)});
    for (std::int64_t l = 1; l <= level; ++l)
      builder.add(league::Project{.program_id = p,
                                  .kind = kKinds[k],
                                  .to_level = l,
                                  .cost = 1'000'000 * l,
                                  .started_year = kFirstYear + l,
                                  .ready_year = kFirstYear + l + 1,
                                  .done = true});
  }
  // Current boosters join one a year from 2027 to 2034, and their last met wish dates from 2056,
  // the season just closed.
  for (std::int64_t b = 0; b < 8; ++b)
    builder.add(league::Booster{.id = booster++,
                                .program_id = p,
                                .capacity = engine::rng_range_inclusive(rng, 10, 200) * 1000,
                                .enthusiasm = engine::rng_range_inclusive(rng, 0, 100),
                                .joined_year = kFirstYear + b,
                                .prior_enthusiasm = 50,
                                .met_wish = "postseason",
                                .met_year = kYear - 1});
  // Departed boosters have no program and are tied to it only by left_program. Their leaving years
  // are every second one from 2028 to 2050.
  for (std::int64_t b = 0; b < 12; ++b)
    builder.add(league::Booster{.id = booster++,
                                .program_id = std::nullopt,
                                .left_program = p,
                                .left_year = kFirstYear + b * 2 + 1});
  // The first coach is the head and the other four are assistants.
  for (std::int64_t c = 0; c < 5; ++c)
    builder.add(league::Coach{.id = coach++,
                              .program_id = p,
                              .role = c == 0 ? "head" : "assistant",
                              .recruiting = engine::rng_range_inclusive(rng, 30, 70),
                              .development = engine::rng_range_inclusive(rng, 30, 70),
                              .salary = 100'000});
}

// The directory is declared before the context, so it is destroyed after it: the session lets go
// of the database before its folder goes away.
struct BudgetSave {
  app::db::testing::TempDir dir;
  app::AppContext context;

  BudgetSave() {
    app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));
    // A fixed seed gives the same league on every run, which keeps timings comparable.
    engine::Rng rng = engine::rng_from_seed(30);
    app::test::LeagueBuilder builder(connection);
    // One transaction spans the whole load; without it every insert would commit on its own.
    connection.exec("BEGIN");
    // Conferences go in first because the programs refer to them, one for every ten programs.
    for (std::int64_t c = 1; c <= kPrograms / 10; ++c) builder.add(league::numbered_conference(c));
    league::Id coach = 1;
    league::Id booster = 1;
    for (std::int64_t p = 1; p <= kPrograms; ++p) {
      // Integer division groups the programs by ten: programs 1 to 10 go to conference 1, and
      // program 11 to conference 2.
      builder.add(
          league::Program{.id = p, .conference_id = (p - 1) / 10 + 1, .reserves = 50'000'000});
      add_program_money(builder, rng, p, coach, booster);
    }
    builder.add(
        league::GameRow{.year = kYear, .phase = "program_investment", .user_program_id = 1});
    connection.exec("COMMIT");
    // The session's mutex is held while the connection is handed over. The load is committed by
    // then, and the local connection must not be used after the move.
    std::lock_guard lock(context.session.mutex);
    context.session.open.emplace("bench", std::move(connection));
  }
};

// Built on the first call and then shared by both benchmarks, which fetch it before their loops so
// that the load is not timed.
BudgetSave& budget_save() {
  static const std::unique_ptr<BudgetSave> save = std::make_unique<BudgetSave>();
  return *save;
}

void BM_Budget(benchmark::State& state) {
  BudgetSave& save = budget_save();
  for (auto _ : state) {
    auto reply = app::dispatch::invoke(save.context, "budget", {});
    // A failed reply marks the run as an error, so a quick refusal is not reported as a timing.
    if (!reply.ok) state.SkipWithError(reply.error.c_str());
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_Budget)->Unit(benchmark::kMillisecond);

// Alternates between two splits, so every call writes and charges the reserves.
void BM_SetAllocation(benchmark::State& state) {
  // This is the same save BM_Budget reads, so the allocations written here stay in it for whatever
  // runs next.
  BudgetSave& save = budget_save();
  std::int64_t development = 0;
  for (auto _ : state) {
    // The first call sends 250,000, the next 0, and so on, while recruiting stays at 100,000.
    development = development == 0 ? 250'000 : 0;
    auto reply = app::dispatch::invoke(save.context, "set_allocation",
                                       {{"development", development}, {"recruiting", 100'000}});
    if (!reply.ok) state.SkipWithError(reply.error.c_str());
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_SetAllocation)->Unit(benchmark::kMillisecond);

}  // namespace
