// The career views on a 310-program save: the mandate late in the regular season (its RPI over
// 8,680 played games), the Season Review's evaluation with job offers and invitations, and a
// coach's history after 30 graded seasons.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "bench/full_league.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"

namespace {

namespace league = app::test::league;
using corvane_bench::kPrograms;

// Times three career commands, sent through the dispatcher to a save file that is built once and
// shared. The builder writes rosters, coaching careers, a season of games, a poll and the game row
// in one transaction, with one seeded generator running through the random parts. Each benchmark
// then opens its own connection to the file and sets the phase it needs, before the timer starts.
// The phase is stored in the file, so a benchmark must not rely on the one left by another.
constexpr std::int64_t kYear = 2030;
constexpr std::int64_t kGames = 8680;  // 56 a program
constexpr std::int64_t kSeasons = 30;
// "none" is listed twice, so it is drawn two times in six. The draw below uses the fixed bounds 0
// and 5, which have to change with the length of this list.
constexpr const char* kFinishes[] = {"none", "none", "conference", "regional", "super", "cws"};

// Program p's head coach is coach p, hired 30 seasons ago and graded every season since; he
// moved to the next program every sixth season. The player coaches program 1.
void add_career(app::test::LeagueBuilder& builder, engine::Rng& rng) {
  // The generator is drawn from in the order the fields are written, so moving a draw or adding
  // one changes all the random data after it.
  for (std::int64_t p = 1; p <= kPrograms; ++p) {
    builder.add(league::Coach{
        .id = p, .program_id = p, .hire_prestige = 50, .hired_year = kYear - kSeasons + 1});
    for (std::int64_t y = kYear - kSeasons + 1; y <= kYear; ++y) {
      builder.add(league::Season{.program_id = p,
                                 .year = y,
                                 .finish = kFinishes[engine::rng_range_inclusive(rng, 0, 5)],
                                 .prestige_before = engine::rng_range_inclusive(rng, 20, 90),
                                 .prestige_after = engine::rng_range_inclusive(rng, 20, 90),
                                 .rpi_rank = engine::rng_range_inclusive(rng, 1, kPrograms)});
      // Counts the moves so far: 2001 to 2006 give 0, 2007 gives 1 and 2030 gives 29 / 6 = 4. The
      // modulo below wraps past the last program, so coach 310 is at program 1 from 2007.
      const std::int64_t stop = (y - kYear + kSeasons - 1) / 6;
      builder.add(league::Evaluation{.coach_id = p,
                                     .year = y,
                                     .program_id = (p - 1 + stop) % kPrograms + 1,
                                     .score = 20.0 + engine::rng_range_inclusive(rng, 0, 70),
                                     .grade = -20.0 + engine::rng_range_inclusive(rng, 0, 35),
                                     .outcome = p % 7 == 0 && y == kYear ? "fired" : "kept"});
    }
  }
  // Coach 7, whose history is read, was national coach of the year every third season.
  for (std::int64_t y = kYear - kSeasons + 1; y <= kYear; y += 3)
    builder.add(league::CoachAward{.year = y, .coach_id = 7, .program_id = 7});
  // Eleven offers, from programs 40 to 240 in steps of 20, so the player's own program 1 is not
  // among them.
  for (std::int64_t p = 2; p <= 12; ++p)
    builder.add(league::JobOffer{.year = kYear, .program_id = p * 20});
  for (std::int64_t c = 2; c <= 4; ++c)
    builder.add(league::ConferenceInvite{
        .year = kYear, .conference_id = c, .swap_id = c * 10, .exit_fee = 200'000});
}

// Pairs programs at random, so 56 games a program is an average: 8,680 x 2 / 310. With 160 games a
// day the season fills days 0 to 54, the last with only 40 games.
void add_games(app::test::LeagueBuilder& builder, engine::Rng& rng) {
  for (std::int64_t g = 0; g < kGames; ++g) {
    const std::int64_t home = engine::rng_range_inclusive(rng, 1, kPrograms);
    // Shifts the home id by 1 to 309 places, which can't lead back to it: home 310 with a draw of
    // 1 gives (309 + 1) % 310 + 1 = 1.
    const std::int64_t away =
        (home - 1 + engine::rng_range_inclusive(rng, 1, kPrograms - 1)) % kPrograms + 1;
    const std::int64_t winner = engine::rng_range_inclusive(rng, 3, 9);
    // The upper bound is one below the winner's runs, so no game is tied.
    const std::int64_t loser = engine::rng_range_inclusive(rng, 0, winner - 1);
    const bool home_won = engine::rng_uniform(rng) < 0.5;
    builder.add(league::Game{.year = kYear,
                             .day = g / 160,
                             .home_id = home,
                             .away_id = away,
                             .home_runs = home_won ? winner : loser,
                             .away_runs = home_won ? loser : winner});
  }
}

struct CareerViewsSave {
  // Has to be declared before `path`, whose initialiser calls it: members are initialised in the
  // order of declaration.
  app::db::testing::TempDir dir;
  std::string path = dir.file("career_views.sqlite");

  CareerViewsSave() {
    app::db::Connection connection = app::db::open_save_db(path);
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    // Comes first because the colour update below reaches only programs that already exist. The
    // fixed seed and the order of these calls together decide the data.
    corvane_bench::add_rosters(builder, rng);
    // The program cards of the offers read every program's colours.
    connection.exec("UPDATE programs SET primary_color = '#112233', secondary_color = '#445566'");
    add_career(builder, rng);
    add_games(builder, rng);
    for (std::int64_t p = 1; p <= 100; ++p)
      builder.add(league::PreseasonRank{.year = kYear, .program_id = p, .rank = p});
    builder.add(league::GameRow{.year = kYear, .phase = "regular_season", .user_program_id = 1});
    connection.exec("COMMIT");
  }
};

// Built on the first call and then reused, so the cost of filling the file is paid once, outside
// the timed loops.
CareerViewsSave& career_views_save() {
  static CareerViewsSave save;
  return save;
}

// The save open in a session, in the given phase.
void open(app::AppContext& context, const char* phase) {
  // The session owns this connection, so it lasts as long as the benchmark's context and is
  // separate from the one that built the file.
  context.session.open.emplace("bench", app::db::open_save_db(career_views_save().path));
  app::db::Statement set = context.session.open->connection.prepare("UPDATE game SET phase = ?1");
  set.bind(1, phase).run();
}

// A failed command is reported with its own error text, so it can't pass for a fast result.
// DoNotOptimize keeps the compiler from discarding the unused reply.
void run(benchmark::State& state, app::AppContext& context, const char* command,
         const app::Json& args = app::Json::object()) {
  const app::dispatch::Reply reply = app::dispatch::invoke(context, command, args);
  if (!reply.ok) state.SkipWithError(reply.error.c_str());
  benchmark::DoNotOptimize(reply);
}

void BM_MandateLateInTheSeason(benchmark::State& state) {
  app::AppContext context;
  open(context, "regular_season");
  for (auto _ : state) run(state, context, "mandate");
}
BENCHMARK(BM_MandateLateInTheSeason)->Unit(benchmark::kMillisecond);

// The offers and invitations were stored for 2030, the year in the game row, so only the phase has
// to change for this command.
void BM_EvaluationWithOffers(benchmark::State& state) {
  app::AppContext context;
  open(context, "postseason_wrap");
  for (auto _ : state) run(state, context, "evaluation");
}
BENCHMARK(BM_EvaluationWithOffers)->Unit(benchmark::kMillisecond);

void BM_CoachHistoryAfterThirtySeasons(benchmark::State& state) {
  app::AppContext context;
  open(context, "regular_season");
  // Coach 7 has 30 evaluations across programs 7 to 11, ten awards from 2001 to 2028, and the
  // outcome "fired" in 2030, since 7 % 7 is 0.
  for (auto _ : state) run(state, context, "coach_history", {{"coachId", 7}});
}
BENCHMARK(BM_CoachHistoryAfterThirtySeasons)->Unit(benchmark::kMillisecond);

}  // namespace
