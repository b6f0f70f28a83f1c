// The statistics of a full 310-program league: closing a year with its awards (about 11,000
// player-seasons), and the per-view loads of the year in play at the end of a regular season
// (league contexts and one program's season lines), which every view of a program calls, and
// what the day loop adds per day to keep the first of them cheap.
#include <benchmark/benchmark.h>

#include <string>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "app/projection/season_lines.hpp"
#include "app/stats/close_league_year.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/season_awards_step.hpp"
#include "engine/position.hpp"
#include "engine/sim/game_result.hpp"

namespace {

constexpr int kPrograms = 310;
constexpr int kPlayersPerProgram = 35;  // ids program * 100 + 0..34; 0-12 hitters, 13-34 pitchers
constexpr int kGamesPerProgram = 56;
constexpr std::int64_t kClosedYear = 2026;
constexpr std::int64_t kYearInPlay = 2027;

// Programs in 31 conferences, their players, and the synthetic rows the benchmarks read.
app::db::Connection make_league() {
  app::db::Connection db = app::db::Connection::open_memory();
  app::db::apply_migrations(db);
  db.exec("BEGIN");
  db.exec(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 31)
    INSERT INTO conferences (id, name, abbrev) SELECT i, 'Conference ' || i, 'C' || i FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 310)
    INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige,
                          roster_limit)
      SELECT i, 1 + i % 31, 'School ' || i, 'Team', 'City', 'TX', 30.0, -97.0, 50, 35 FROM n;
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 34)
    INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                         hs_class, hometown, home_state, home_lat, home_lon)
      SELECT p.id * 100 + n.i, p.id, 'rostered', 'First', 'Last',
             CASE WHEN n.i < 9 THEN substr('C 1B2BSS3BLFCFRFDH', n.i * 2 + 1, 2)
                  WHEN n.i < 13 THEN 'C' WHEN n.i < 20 THEN 'SP' ELSE 'RP' END,
             'R', 'R', 2023 + n.i % 4, 'Town', 'TX', 30.0, -97.0
        FROM programs p, n;
    UPDATE players SET position = trim(position);
  )");
  // The closed year: every player has a season; hitters field their listed position.
  db.exec(R"(
    INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, doubles, hr, bb, rbi,
                                sb, p_g, p_gs, p_w, p_so, p_outs, p_r, p_er, p_def)
      SELECT id, 2026, program_id, 50, 40 + id % 180, 35 + id % 160, 10 + id % 50, id % 11,
             id % 13, id % 23, id % 41, id % 7, CASE WHEN position IN ('SP', 'RP') THEN 15 ELSE 0 END,
             CASE WHEN position = 'SP' THEN 12 ELSE 0 END, id % 9, id % 77,
             CASE WHEN position IN ('SP', 'RP') THEN 30 + id % 200 ELSE 0 END, id % 31, id % 29,
             id % 2000 - 1000
        FROM players;
    INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, fld, arm, frm)
      SELECT id, 2026, program_id, position, 50, 40 + id % 180, 300 + id % 900, id % 5000 - 2500,
             id % 700 - 350, CASE WHEN position = 'C' THEN id % 900 - 450 ELSE 0 END
        FROM players WHERE position NOT IN ('SP', 'RP', 'DH');
  )");
  // The year in play at the end of its regular season: every program plays 56 games; nine
  // hitters and four pitchers a side.
  db.exec(R"(
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 310 * 56 / 2 - 1)
    INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs)
      SELECT i + 1, 2027, i / 155, 'regular', 1 + i % 310, 1 + (i + 1 + (i / 310) % 309) % 310,
             i % 9, i % 7 FROM n;
    WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < 8),
      side(gid, program, home) AS (SELECT id, home_id, 1 FROM games WHERE year = 2027
                                   UNION ALL SELECT id, away_id, 0 FROM games WHERE year = 2027)
    INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h,
                               doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, fld, arm)
      SELECT gid, program * 100 + k, program, k + 1, trim(substr('C 1B2BSS3BLFCFRFDH', k * 2 + 1, 2)),
             4 + (gid + k) % 2, 4, (gid + k) % 2, (gid * 7 + k) % 3, (gid + k) % 5 = 0, 0,
             (gid + k) % 17 = 0, (gid + k) % 3, (gid + k) % 2, (gid + k) % 4, 0,
             (gid + k) % 11 = 0, 0, 0, CASE WHEN k = 8 THEN 0 ELSE 27 END,
             (gid * 13 + k) % 400 - 200, (gid + k) % 60 - 30
        FROM side, s;
    WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < 3),
      side(gid, program, home) AS (SELECT id, home_id, 1 FROM games WHERE year = 2027
                                   UNION ALL SELECT id, away_id, 0 FROM games WHERE year = 2027)
    INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er,
                                bb, so, hbp, hr, decision, def)
      SELECT gid, program * 100 + CASE WHEN k = 0 THEN 13 + gid % 7 ELSE 20 + (gid + k) % 15 END,
             program, k, CASE WHEN k = 0 THEN 18 ELSE 3 END, 8, 40, 2, (gid + k) % 3,
             (gid + k) % 3, 1, 2, 0, (gid + k) % 9 = 0,
             CASE WHEN k = 0 THEN CASE WHEN home THEN 'W' ELSE 'L' END END,
             (gid * 3 + k) % 900 - 450
        FROM side, s;
  )");
  db.exec("COMMIT");
  app::db::Transaction transaction(db);  // the day sums the day loop would have kept
  app::stats::refresh_year_day_totals(transaction, kYearInPlay);
  transaction.commit();
  return db;
}

app::db::Connection& league() {
  static app::db::Connection db = make_league();
  return db;
}

void BM_CloseYearAndAwards(benchmark::State& state) {
  app::db::Connection& db = league();
  for (auto _ : state) {
    app::db::Transaction transaction(db);  // rolled back: every round closes the same year
    app::stats::close_league_year(transaction, kClosedYear);
    app::stats::season_awards_step(transaction, kClosedYear);
  }
  state.counters["player_seasons"] =
      static_cast<double>(db.query_int("SELECT COUNT(*) FROM player_seasons WHERE year = 2026"));
}
BENCHMARK(BM_CloseYearAndAwards)->Unit(benchmark::kMillisecond);

void BM_LeagueContextsInPlay(benchmark::State& state) {
  app::db::Connection& db = league();
  for (auto _ : state) benchmark::DoNotOptimize(app::stats::load_league_contexts(db, kYearInPlay));
  state.counters["batting_lines"] =
      static_cast<double>(db.query_int("SELECT COUNT(*) FROM batting_lines"));
}
BENCHMARK(BM_LeagueContextsInPlay)->Unit(benchmark::kMillisecond);

// What the day loop adds for a day of 155 games once they are written: each game's lines
// summed in memory, then one row for the day and one per position.
void BM_AddDayTotals(benchmark::State& state) {
  app::db::Connection& db = league();
  engine::sim::GameResult game;
  for (engine::sim::TeamResult& team : game.teams) {
    for (std::size_t k = 0; k < 9; ++k)
      team.batting.push_back({.player_id = static_cast<std::int64_t>(k),
                              .position = engine::kAllPositions[k],
                              .pa = 4,
                              .ab = 4,
                              .h = 1,
                              .fo = 3,
                              .range_runs = 0.1,
                              .fld = 0.1});
    for (std::size_t k = 0; k < 4; ++k)
      team.pitching.push_back(
          {.player_id = static_cast<std::int64_t>(20 + k), .def = -0.2, .outs = 6});
  }
  for (auto _ : state) {
    app::stats::DaySums sums;
    for (std::int64_t n = 0; n < 155; ++n)  // every program of the league plays once
      app::stats::add_game(sums, {.home_id = 2 * n + 1, .away_id = 2 * n + 2}, game);
    app::db::Transaction transaction(db);  // rolled back: every round adds to the same day
    app::stats::add_day_totals(transaction, kYearInPlay, 30, sums);
  }
}
BENCHMARK(BM_AddDayTotals)->Unit(benchmark::kMicrosecond);

void BM_SeasonLinesInPlay(benchmark::State& state) {
  app::db::Connection& db = league();
  for (auto _ : state)
    benchmark::DoNotOptimize(app::projection::load_season_lines(db, 17, kYearInPlay));
}
BENCHMARK(BM_SeasonLinesInPlay)->Unit(benchmark::kMillisecond);

}  // namespace
