// The lineup screen late in a regular season: the shipped universe's 310 programs with the
// season played up to its last week, then `lineup` through the dispatcher for the program with
// the largest roster (35 players when rosters are full).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/save/new_save.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/games_store.hpp"
#include "engine/rules.hpp"
#include "engine/universe/shipped.hpp"

namespace {

constexpr std::uint64_t kSeed = 20270101;
constexpr std::int64_t kYear = 2027;

std::string save_path() {
  return (std::filesystem::temp_directory_path() /
          ("corvane-bench-lineup-" + std::to_string(getpid()) + ".sqlite"))
      .string();
}

void remove_save(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// A save whose regular season is played but for its last seven days, the player at the
// program with the most rostered players, topped up to 35 with copies of its first hitter.
app::db::Connection late_season_save(const std::string& path) {
  auto connection = app::db::open_save_db(path);
  app::save::build_new_save(
      connection, "Bench", kSeed,
      engine::universe::load_shipped_universes(engine::universe::shipped_universes()[0]),
      engine::Rules{});
  connection.exec("UPDATE game SET phase = 'regular_season'");
  const std::int64_t last = app::season::last_scheduled_day(connection, kYear);
  app::season::simulate_through_day(connection, static_cast<std::int32_t>(last - 7), std::nullopt,
                                    nullptr);
  connection.exec(
      "UPDATE game SET user_program_id = (SELECT program_id FROM players WHERE status = "
      "'rostered' GROUP BY program_id ORDER BY COUNT(*) DESC, program_id LIMIT 1)");
  connection.exec(R"(
    CREATE TEMP TABLE extra AS SELECT * FROM players WHERE id = (
      SELECT MIN(id) FROM players WHERE status = 'rostered' AND position NOT IN ('SP', 'RP')
        AND program_id = (SELECT user_program_id FROM game));
  )");
  while (connection.query_int("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND "
                              "program_id = (SELECT user_program_id FROM game)") < 35)
    connection.exec(
        "UPDATE temp.extra SET id = (SELECT MAX(id) + 1 FROM players); "
        "INSERT INTO players SELECT * FROM temp.extra;");
  connection.exec("DROP TABLE temp.extra");
  return connection;
}

void BM_LineupLateInSeason(benchmark::State& state) {
  const std::string path = save_path();
  remove_save(path);
  app::AppContext context;
  context.session.open.emplace("bench", late_season_save(path));
  app::db::Connection& db = context.session.open->connection;
  for (auto _ : state) {
    const app::dispatch::Reply reply =
        app::dispatch::invoke(context, "lineup", app::Json::object());
    if (!reply.ok) state.SkipWithError(reply.error.c_str());
    benchmark::DoNotOptimize(reply.value);
  }
  state.counters["roster"] = static_cast<double>(
      db.query_int("SELECT COUNT(*) FROM players WHERE status = 'rostered' AND program_id = "
                   "(SELECT user_program_id FROM game)"));
  state.counters["played_games"] =
      static_cast<double>(db.query_int("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"));
  context.session.open.reset();
  remove_save(path);
}
BENCHMARK(BM_LineupLateInSeason)->Unit(benchmark::kMillisecond);

}  // namespace
