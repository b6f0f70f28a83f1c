// The year's turn on the shipped 310-program universe: every transition of advance over one
// year (the regular season and postseason played, recruiting resolved by the computer) and
// every call of the year together, the
// season close split into its steps, then the four history backfills of the upgrade pass on
// the same save after three closed seasons with the history tables emptied.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/history/rushmore_season_step.hpp"
#include "app/history/update_rivalries_step.hpp"
#include "app/json.hpp"
#include "app/offseason/season_rows_step.hpp"
#include "app/save/game_row_store.hpp"
#include "app/save/history_backfills.hpp"
#include "app/stats/close_season_statistics_step.hpp"
#include "app/stats/season_awards_step.hpp"
#include "bench/cpu_seconds.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace {

using app::Json;
using bench::seconds_of;

class Year {
 public:
  Year() {
    context_.seed_source = [] { return std::uint64_t{20270101}; };
    ok("create_save", {{"name", "Bench"}});
    ok("choose_program", app::test::choose_program_args(1));
  }

  Json ok(const char* command, const Json& args = Json::object()) {
    const auto reply = app::dispatch::invoke(context_, command, args);
    if (!reply.ok) throw std::runtime_error(std::string(command) + ": " + reply.error);
    return reply.value;
  }
  app::db::Connection& connection() { return context_.session.open->connection; }
  std::string phase() {
    auto statement = connection().prepare("SELECT phase FROM game");
    statement.step();
    return statement.column_text(0);
  }

  // Plays or resolves what holds the phase.
  void resolve() {
    const std::string now = phase();
    if (now == "regular_season" || now == "postseason") ok("sim", {{"scope", "phase"}});
    if (now == "recruiting") {
      while (connection().query_int("SELECT recruiting_week FROM game") < 5)
        ok("end_recruiting_week");
      ok("finish_signing");
    }
  }
  double advance() {
    return seconds_of([&] { ok("advance"); });
  }
  void next_phase() {
    resolve();
    advance();
  }

  // The season close's steps one by one, rolled back afterwards.
  void time_season_close(benchmark::State& state) {
    const std::int64_t year = app::save::load_game_row(connection()).year;
    app::db::Transaction transaction(connection());
    state.counters["close.season_rows_s"] =
        seconds_of([&] { app::offseason::season_rows_step(transaction, year); });
    state.counters["close.statistics_s"] =
        seconds_of([&] { app::stats::close_season_statistics(transaction, year); });
    state.counters["close.awards_s"] =
        seconds_of([&] { app::stats::season_awards_step(transaction, year); });
    state.counters["close.rushmore_s"] =
        seconds_of([&] { app::history::rushmore_season_step(transaction, year); });
    state.counters["close.rivalries_s"] =
        seconds_of([&] { app::history::update_rivalries(transaction, year); });
  }

 private:
  app::test::ScopedDataDir data_;
  app::AppContext context_;
};

void BM_YearTurn(benchmark::State& state) {
  for (auto _ : state) {
    Year year;
    int transition = 0;
    double whole_year = 0.0, slowest_advance = 0.0;
    do {
      whole_year += seconds_of([&] { year.resolve(); });
      if (year.phase() == "postseason") year.time_season_close(state);
      const std::string from = year.phase();
      const double advance = year.advance();
      whole_year += advance;
      slowest_advance = std::max(slowest_advance, advance);
      state.counters[std::to_string(transition++) + "." + from + "_s"] = advance;
    } while (year.phase() != "preseason");
    state.counters["year_s"] = whole_year;
    state.counters["slowest_advance_s"] = slowest_advance;

    // Two more closed seasons, then the history tables emptied and rebuilt.
    for (int closes = 0; closes < 2; ++closes) do
        year.next_phase();
      while (year.phase() != "preseason");
    year.connection().exec(
        "DELETE FROM awards; DELETE FROM award_finalists; DELETE FROM league_years; "
        "DELETE FROM season_bests; DELETE FROM rushmore_faces; DELETE FROM rushmore_events; "
        "DELETE FROM rivalry_heat; DELETE FROM rivalries");
    app::db::Connection& db = year.connection();
    state.counters["backfill.awards_s"] = seconds_of([&] { app::save::backfill_awards(db); });
    state.counters["backfill.league_years_s"] =
        seconds_of([&] { app::save::backfill_league_years(db); });
    state.counters["backfill.rushmore_s"] = seconds_of([&] { app::save::backfill_rushmore(db); });
    state.counters["backfill.rivalries_s"] = seconds_of([&] { app::save::backfill_rivalries(db); });
  }
}
BENCHMARK(BM_YearTurn)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
