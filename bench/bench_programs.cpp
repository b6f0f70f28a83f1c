// The program pages and the start of the season on a 310-program save: the program list, the
// league's rating table, and advance into the regular season, which trains the 309 computer
// programs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "bench/bridge_call.hpp"
#include "engine/rng.hpp"
#include "tests/app/db/save_file_fixture.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/numbered_conference.hpp"

namespace {

namespace league = app::test::league;

constexpr std::int64_t kPrograms = 310;
// The 18 entries of kPositions, then eight SP and eight RP.
constexpr std::int64_t kPlayers = 34;
constexpr const char* kPositions[] = {"C",  "C",  "1B", "1B", "2B", "2B", "SS", "SS", "3B",
                                      "3B", "LF", "LF", "CF", "CF", "RF", "RF", "DH", "DH"};
constexpr const char* kFacilityKinds[] = {"stadium", "clubhouse", "indoor", "dev_center", "field"};

// Adds one program with its staff, facilities, budget and players. Ten programs share a
// conference: 1 to 10 give 1, 11 gives 2 and 310 gives 31. The random draws follow the order of
// the code, so moving one changes the league that the fixed seed produces.
void add_program(app::test::LeagueBuilder& builder, engine::Rng& rng, std::int64_t p) {
  builder.add(league::Program{.id = p,
                              .conference_id = (p - 1) / 10 + 1,
                              .school = "School " + std::to_string(p),
                              .primary_color = "#112233",
                              .secondary_color = "#445566"});
  // Ids step by ten for each program, so program 1 has coaches 10 to 13 and program 2 starts at
  // 20.
  for (std::int64_t c = 0; c < 4; ++c)
    builder.add(league::Coach{.id = p * 10 + c,
                              .program_id = p,
                              .role = c == 0 ? "head" : "assistant",
                              .development = engine::rng_range_inclusive(rng, 30, 80)});
  for (const char* kind : kFacilityKinds)
    builder.add(league::Facility{.program_id = p, .kind = kind, .level = 2});
  builder.add(league::Budget{.program_id = p, .year = 2027, .development = 400'000});
  for (std::int64_t i = 0; i < kPlayers; ++i) {
    // A stride of 100 leaves room for the 34 players: program 1 holds ids 100 to 133.
    league::Player player{.id = p * 100 + i, .program_id = p};
    // Indexes 0 to 17 take a listed position, 18 to 25 are starters and 26 to 33 relievers.
    player.position = i < 18 ? kPositions[i] : i < 26 ? "SP" : "RP";
    player.last_name = "Name" + std::to_string(engine::rng_range_inclusive(rng, 0, 5000));
    for (auto* rating :
         {&player.contact, &player.power, &player.eye, &player.speed, &player.c_glove,
          &player.if_glove, &player.of_glove, &player.arm, &player.stamina, &player.fastball,
          &player.offspeed, &player.control, &player.iq})
      *rating = engine::rng_range_inclusive(rng, 300, 700);
    builder.add(player);
  }
}

// The league in the preseason with the player at program 1, in a file copied for each run.
struct LeagueSave {
  app::db::testing::TempDir dir;
  // Needs `dir` declared above it, since members are initialized in declaration order.
  std::string path = dir.file("league.sqlite");

  LeagueSave() {
    // Local on purpose: it closes when the constructor ends, so no connection made here is still
    // open when a benchmark copies or opens the file.
    app::db::Connection connection = app::db::open_save_db(path);
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    // One transaction for the whole league, as otherwise each insert would commit on its own.
    connection.exec("BEGIN");
    for (std::int64_t c = 1; c <= kPrograms / 10; ++c) builder.add(league::numbered_conference(c));
    for (std::int64_t p = 1; p <= kPrograms; ++p) add_program(builder, rng, p);
    builder.add(league::GameRow{.user_program_id = 1});
    connection.exec("COMMIT");
  }
};

// Built on the first call and then shared by every benchmark in the process, so those that write
// work on a copy.
LeagueSave& league_save() {
  static LeagueSave save;
  return save;
}

void open(app::AppContext& context, const std::string& path) {
  // Closes the old connection before the new one opens. The argument of emplace is evaluated
  // first, so without this both would be open for a moment.
  context.session.open.reset();
  context.session.open.emplace("bench", app::db::open_save_db(path));
}

void run(benchmark::State& state, app::AppContext& context, const char* command) {
  bench::bridge_call(state, context, command);
}

void BM_ListPrograms(benchmark::State& state) {
  app::AppContext context;
  // Opening, and building the league if this is the first use, stays outside the timed loop.
  open(context, league_save().path);
  for (auto _ : state) run(state, context, "list_programs");
}
BENCHMARK(BM_ListPrograms)->Unit(benchmark::kMillisecond);

void BM_PlayerRatings(benchmark::State& state) {
  app::AppContext context;
  open(context, league_save().path);
  for (auto _ : state) run(state, context, "player_ratings");
}
BENCHMARK(BM_PlayerRatings)->Unit(benchmark::kMillisecond);

// The first call after a write: one that leaves the players alone (a saved setting), or one that
// changes a player's rating (training).
void BM_PlayerRatingsAfterWrite(benchmark::State& state) {
  const std::string work = league_save().dir.file("ratings.sqlite");
  std::filesystem::copy_file(league_save().path, work,
                             std::filesystem::copy_options::overwrite_existing);
  app::AppContext context;
  open(context, work);
  app::db::Connection& connection = context.session.open->connection;
  // Both writes change a value on every pass: the rating grows by one, and 1 - x flips the setting
  // between 0 and 1. Player 101 is program 1's second, a catcher.
  const char* write = state.range(0) != 0
                          ? "UPDATE players SET contact = contact + 1 WHERE id = 101"
                          : "UPDATE game SET transfers_enabled = 1 - transfers_enabled";
  for (auto _ : state) {
    // Only the command is timed. The write goes through the context's own connection, the one the
    // session holds open.
    state.PauseTiming();
    connection.exec(write);
    state.ResumeTiming();
    run(state, context, "player_ratings");
  }
}
BENCHMARK(BM_PlayerRatingsAfterWrite)
    ->ArgName("players_written")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_AdvanceIntoRegularSeason(benchmark::State& state) {
  const std::string work = league_save().dir.file("work.sqlite");
  app::AppContext context;
  for (auto _ : state) {
    state.PauseTiming();
    // The work file must be closed before it is overwritten. Each pass needs a fresh copy because
    // advance moves the save out of the preseason, and a second call would time a different step.
    context.session.open.reset();
    std::filesystem::copy_file(league_save().path, work,
                               std::filesystem::copy_options::overwrite_existing);
    open(context, work);
    state.ResumeTiming();
    run(state, context, "advance");
  }
}
BENCHMARK(BM_AdvanceIntoRegularSeason)->Unit(benchmark::kMillisecond);

}  // namespace
