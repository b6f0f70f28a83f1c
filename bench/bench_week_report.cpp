// The week report late in a 310-program regular season (twelve of fourteen weeks played, every
// played game with nine batting lines and a starter's line a side): the whole command cold (both
// odds projected and stored) and warm (read from the cache), then its parts: the two snapshots,
// the players, the notes and the odds; and the team ranks and the league team table.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/projection/odds_at_day.hpp"
#include "app/results/day_records_store.hpp"
#include "app/results/week_lines_store.hpp"
#include "app/results/week_notes.hpp"
#include "app/results/week_players.hpp"
#include "app/save/game_row_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "bench/full_league.hpp"
#include "engine/season/schedule.hpp"
#include "tests/app/db/save_file_fixture.hpp"

namespace {

using namespace corvane_bench;

constexpr std::int32_t kReportWeek = 12;
// Week w covers days 7w - 7 up to but not including 7w, so week 12 is days 77 to 83 and kEndDay is
// 84.
constexpr std::int32_t kFirstDay = 7 * kReportWeek - 7;
constexpr std::int32_t kEndDay = 7 * kReportWeek;

// Stores one side's box score: nine batting lines and one pitching line. The lines are drawn apart
// from the game's score, so their runs need not add up to it.
void add_lines(app::db::Connection& connection, std::int64_t game, std::int64_t program,
               engine::Rng& rng) {
  auto batting = connection.cached(
      "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, "
      "doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (?1, ?2, ?3, ?4, 'SS', 4, 4, "
      "?5, ?6, 0, 0, ?7, ?5, 0, 1, 0, 0, 0, 0)");
  for (std::int64_t slot = 0; slot < 9; ++slot) {
    const std::int64_t h = engine::rng_range_inclusive(rng, 0, 3);
    // The hits set the rest of the line: 3 hits give a run, a homer and a run batted in, 2 give a
    // run and a run batted in, and fewer give none.
    batting->bind_all(game, player_id(program, slot), program, slot, h / 2, h, h / 3);
    batting->step();
    // SQLite takes new bindings only on a reset statement, and the cached one is used again for
    // the next slot and the next call.
    batting->reset();
  }
  auto pitching = connection.cached(
      "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, "
      "er, bb, so, hbp, hr) VALUES (?1, ?2, ?3, 0, ?4, 30, 100, 7, 3, 3, 2, 6, 0, 1)");
  pitching->bind_all(game, player_id(program, kHitters), program,
                     engine::rng_range_inclusive(rng, 12, 27));
  pitching->step();
  pitching->reset();
}

// Builds the league in a save file and hands its connection to an app context, so that commands
// can run on it. dir is declared before context so that it is destroyed after the connection held
// there.
struct WeekSave {
  app::db::testing::TempDir dir;
  app::AppContext context;

  WeekSave() {
    app::db::Connection connection = app::db::open_save_db(dir.file("league.sqlite"));
    // One stream serves rosters, schedule, scores and box lines in turn, so an added or moved draw
    // changes everything drawn after it.
    engine::Rng rng = engine::rng_from_seed(310);
    app::test::LeagueBuilder builder(connection);
    connection.exec("BEGIN");
    add_rosters(builder, rng);
    builder.add(league::GameRow{.phase = "regular_season", .user_program_id = 5});
    add_cards(builder);
    builder.add(league::Coach{.id = 1, .program_id = 5});
    std::vector<engine::season::ScheduleProgram> programs;
    for (std::int64_t p = 1; p <= kPrograms; ++p)
      programs.push_back({p, (p - 1) / 10 + 1, 30.0 + p * 0.05, -100.0 + (p % 10) * 0.5});
    const auto games = engine::season::generate_season_games(programs, 10, true, rng);
    for (std::size_t g = 0; g < games.size(); ++g) {
      const auto id = static_cast<std::int64_t>(g + 1);
      league::Game game{.id = id,
                        .year = 2027,
                        .day = games[g].day,
                        .home_id = games[g].home_id,
                        .away_id = games[g].away_id,
                        .conference = games[g].conference};
      // Games from day 84 on get no score and no lines, which leaves the odds a rest of season to
      // project.
      if (games[g].day < kEndDay) {
        game.home_runs = engine::rng_range_inclusive(rng, 0, 9);
        // The away side wins by one except after a home 9, which becomes 9-3, so no game is tied
        // and the home side wins about one in ten.
        game.away_runs = *game.home_runs == 9 ? 3 : *game.home_runs + 1;
      }
      builder.add(game);
      if (game.home_runs) {
        add_lines(connection, id, game.home_id, rng);
        add_lines(connection, id, game.away_id, rng);
      }
    }
    connection.exec("COMMIT");
    {
      // The day sums the day loop keeps beside the box lines it writes.
      app::db::Transaction sums(connection);
      app::stats::refresh_year_day_totals(sums, 2027);
      sums.commit();
    }
    context.session.open.emplace("league", std::move(connection));
  }

  app::db::Connection& db() { return context.session.open->connection; }

  // Returns the value without looking at the reply's ok flag, so the benchmarks test the value for
  // what they expect.
  app::Json call(const char* command, const app::Json& args) {
    return app::dispatch::invoke(context, command, args).value;
  }
  app::Json report() {
    return call("season_week_report", {{"fromWeek", kReportWeek}, {"toWeek", kReportWeek}});
  }
};

// Built on first use and shared by the benchmarks here, so odds stored by one are still there for
// the next.
WeekSave& week_save() {
  static const std::unique_ptr<WeekSave> save = std::make_unique<WeekSave>();
  return *save;
}

void BM_WeekReportCold(benchmark::State& state) {
  WeekSave& save = week_save();
  for (auto _ : state) {
    state.PauseTiming();
    // With the stored odds gone, the report must project both again; the delete itself is not
    // timed.
    save.db().exec("DELETE FROM standings_odds");
    state.ResumeTiming();
    if (!save.report()["odds"]["after"].is_object()) state.SkipWithError("no odds");
  }
}
BENCHMARK(BM_WeekReportCold)->Unit(benchmark::kMillisecond);

void BM_WeekReportWarm(benchmark::State& state) {
  WeekSave& save = week_save();
  // This untimed call stores the odds, so the first timed round already finds them.
  save.report();
  for (auto _ : state)
    if (save.report()["race"].empty()) state.SkipWithError("no race");
}
BENCHMARK(BM_WeekReportWarm)->Unit(benchmark::kMillisecond);

void BM_WeekReportSnapshots(benchmark::State& state) {
  WeekSave& save = week_save();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        app::results::records_before_days(save.db(), 2027, kFirstDay, kEndDay));
}
BENCHMARK(BM_WeekReportSnapshots)->Unit(benchmark::kMillisecond);

void BM_WeekReportPlayers(benchmark::State& state) {
  WeekSave& save = week_save();
  for (auto _ : state)
    benchmark::DoNotOptimize(app::results::pick_week_players(
        app::results::load_week_batting(save.db(), 2027, 1, kFirstDay, kEndDay),
        app::results::load_week_pitching(save.db(), 2027, 1, kFirstDay, kEndDay), 5, true));
}
BENCHMARK(BM_WeekReportPlayers)->Unit(benchmark::kMillisecond);

void BM_WeekReportNotes(benchmark::State& state) {
  WeekSave& save = week_save();
  // Loaded once outside the loop, so the cost of the ranks is not in this figure.
  const auto ranks = app::results::records_before_day(save.db(), 2027, kFirstDay).ranks;
  for (auto _ : state) {
    benchmark::DoNotOptimize(app::results::week_notes_for(save.db(), 2027, kReportWeek));
    benchmark::DoNotOptimize(app::results::series_lines(save.db(), 2027, kFirstDay, ranks));
  }
}
BENCHMARK(BM_WeekReportNotes)->Unit(benchmark::kMillisecond);

// Both odds of the report: cold projects and stores two, warm reads them from the cache.
void BM_WeekReportOdds(benchmark::State& state) {
  WeekSave& save = week_save();
  const auto game = app::save::load_game_row(save.db());
  for (auto _ : state) {
    if (state.range(0) == 0) {
      state.PauseTiming();
      save.db().exec("DELETE FROM standings_odds");
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(app::projection::odds_at_day(save.db(), game, kFirstDay));
    benchmark::DoNotOptimize(app::projection::odds_at_day(save.db(), game, kEndDay));
  }
}
// Cold runs first and its last round leaves both odds stored, so warm finds them; run alone on a
// new save, warm would project them in its first round.
BENCHMARK(BM_WeekReportOdds)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TeamRanks(benchmark::State& state) {
  WeekSave& save = week_save();
  for (auto _ : state)
    if (save.call("team_ranks", {{"programId", 5}}).size() != 14) state.SkipWithError("no ranks");
}
BENCHMARK(BM_TeamRanks)->Unit(benchmark::kMillisecond);

// A table without a row for each program marks the run as failed, so a partial reply is not taken
// for a fast one.
void BM_LeagueTeamStats(benchmark::State& state) {
  WeekSave& save = week_save();
  for (auto _ : state)
    if (save.call("league_team_stats", {{"season", nullptr}})["teams"].size() != kPrograms)
      state.SkipWithError("no table");
}
BENCHMARK(BM_LeagueTeamStats)->Unit(benchmark::kMillisecond);

}  // namespace
