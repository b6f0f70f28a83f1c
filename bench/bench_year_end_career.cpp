// The year-end coaching steps over a 310-program league: the evaluation of every head coach
// (with the player's job offers and conference invitations), the coach awards, and the new head
// coaches for the vacancies when Season Review ends. Each run rolls back, so every iteration
// starts from the same save.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/career/award_coaches_step.hpp"
#include "app/career/coaching_carousel_step.hpp"
#include "app/career/evaluate_coaches_step.hpp"
#include "app/db/open_save_db.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/numbered_conference.hpp"

namespace {

namespace league = app::test::league;

constexpr std::int64_t kPrograms = 310;
constexpr std::int64_t kYear = 2030;
constexpr const char* kFinishes[] = {"none", "none", "none", "conference", "regional", "super"};

// 31 conferences of 10 programs, each program with a head coach, three past evaluations, a
// season of kYear with a national and a conference rank, a poll place for the top 100, and a
// ranked recruit class last year. The player's program 1 won its conference, so invitations are
// made; many computer coaches are in danger, so there are vacancies to offer.
struct CareerSave {
  app::db::testing::TempDir dir;
  app::db::Connection connection = app::db::open_save_db(dir.file("career.sqlite"));

  CareerSave() {
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    for (std::int64_t c = 1; c <= kPrograms / 10; ++c) builder.add(league::numbered_conference(c));
    for (std::int64_t p = 1; p <= kPrograms; ++p) {
      // The player's conference is weak around him, so stronger conferences can invite.
      const std::int64_t prestige = p == 1    ? 90
                                    : p <= 10 ? engine::rng_range_inclusive(rng, 10, 40)
                                              : engine::rng_range_inclusive(rng, 10, 95);
      const std::int64_t conference = (p - 1) / 10 + 1;
      builder.add(league::Program{.id = p,
                                  .conference_id = conference,
                                  .lat = 25 + 20 * engine::rng_uniform(rng),
                                  .lon = -120 + 45 * engine::rng_uniform(rng),
                                  .prestige = prestige});
      // The player's coach is in his first season, so he cannot be fired.
      const std::int64_t hired = p == 1 ? kYear : kYear - engine::rng_range_inclusive(rng, 0, 8);
      builder.add(league::Coach{.id = p,
                                .program_id = p,
                                .hire_prestige = prestige,
                                .hired_year = hired,
                                .debut = hired - engine::rng_range_inclusive(rng, 0, 15),
                                .original = p % 2 == 0});
      for (std::int64_t y = kYear - 3; y < kYear; ++y)
        builder.add(league::Evaluation{.coach_id = p,
                                       .year = y,
                                       .program_id = p,
                                       .expectation = 50,
                                       .score = 20.0 + engine::rng_range_inclusive(rng, 0, 70),
                                       .grade = -30.0 + engine::rng_range_inclusive(rng, 0, 50)});
      builder.add(league::Season{.program_id = p,
                                 .year = kYear,
                                 .w = 30,
                                 .l = 26,
                                 .conf_rank = p == 1 ? 1 : (p - 1) % 10 + 1,
                                 .finish = kFinishes[engine::rng_range_inclusive(rng, 0, 5)],
                                 .prestige_before = prestige,
                                 .prestige_after = prestige,
                                 .conference_id = conference,
                                 .rpi_rank = (p * 37) % kPrograms + 1});
      if (p <= 100)
        builder.add(
            league::PreseasonRank{.year = kYear, .program_id = p, .rank = (p * 7) % 100 + 1});
      builder.add(league::Player{.id = p, .program_id = p, .national_rank = p});
      builder.add(league::Commitment{.recruit_id = p, .program_id = p, .year = kYear - 1});
    }
    builder.add(league::GameRow{.year = kYear, .phase = "postseason", .user_program_id = 1});
    connection.exec("COMMIT");
  }
};

CareerSave& career_save() {
  static const std::unique_ptr<CareerSave> save = std::make_unique<CareerSave>();
  return *save;
}

void BM_EvaluateCoaches(benchmark::State& state) {
  CareerSave& save = career_save();
  const app::save::GameRow game = app::save::load_game_row(save.connection);
  std::int64_t offers = 0, invites = 0;
  for (auto _ : state) {
    auto transaction = std::make_optional<app::db::Transaction>(save.connection);
    app::career::evaluate_coaches(*transaction, game);
    state.PauseTiming();
    offers = save.connection.query_int("SELECT COUNT(*) FROM job_offers");
    invites = save.connection.query_int("SELECT COUNT(*) FROM conference_invites");
    transaction.reset();  // rolled back
    state.ResumeTiming();
  }
  state.counters["offers"] = static_cast<double>(offers);
  state.counters["invites"] = static_cast<double>(invites);
}
BENCHMARK(BM_EvaluateCoaches)->Unit(benchmark::kMillisecond);

void BM_AwardCoaches(benchmark::State& state) {
  CareerSave& save = career_save();
  const app::save::GameRow game = app::save::load_game_row(save.connection);
  for (auto _ : state) {
    state.PauseTiming();
    auto transaction = std::make_optional<app::db::Transaction>(save.connection);
    app::career::evaluate_coaches(*transaction, game);
    state.ResumeTiming();
    app::career::award_coaches(*transaction, kYear);
    state.PauseTiming();
    transaction.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AwardCoaches)->Unit(benchmark::kMillisecond);

void BM_FillHeadCoachVacancies(benchmark::State& state) {
  CareerSave& save = career_save();
  const app::save::GameRow game = app::save::load_game_row(save.connection);
  std::int64_t vacancies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto transaction = std::make_optional<app::db::Transaction>(save.connection);
    app::career::evaluate_coaches(*transaction, game);
    vacancies = save.connection.query_int(
        "SELECT COUNT(*) FROM programs p WHERE NOT EXISTS (SELECT 1 FROM coaches c WHERE "
        "c.program_id = p.id AND c.role = 'head')");
    state.ResumeTiming();
    app::career::fill_head_coach_vacancies(*transaction, game);
    state.PauseTiming();
    transaction.reset();
    state.ResumeTiming();
  }
  state.counters["vacancies"] = static_cast<double>(vacancies);
}
BENCHMARK(BM_FillHeadCoachVacancies)->Unit(benchmark::kMillisecond);

}  // namespace
