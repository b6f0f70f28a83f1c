// The record book on a 310-program save of 30 closed seasons (1997-2026, about 335,000
// player-seasons, 260,000 games and their recruiting classes) late in the regular season of
// 2027: the national career leaders and one full career board, the same read with nothing kept
// by the connection yet (the first read after opening the save) and with the stored careers not
// current (every season summed again, as before they were stored), the program's career
// leaders, and summing every career as the upgrade pass does; the best single seasons, a closed
// season's leaders, the records menus and a program's history.
#include <benchmark/benchmark.h>

#include "app/db/kept_value.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/stats/close_league_year.hpp"
#include "app/stats/player_careers_store.hpp"
#include "bench/bridge_call.hpp"
#include "tests/app/career/career_save.hpp"

namespace {

// Times reads of the record book through the bridge, against one in-memory league that all the
// benchmarks share. The league is built on the first use of the context: SQL fills the raw rows,
// each season before the year in play is closed, then the careers are summed and stored. The
// benchmarks differ in what they ask for and in the state they leave the connection in before a
// read: a write just made, kept values dropped, or stored careers marked out of date. Such a mark
// has to be cleared again, since the next benchmark reads the same database.
constexpr std::int64_t kYearInPlay = 2027;

// Derives the rows from row numbers instead of random draws, so each build gives the same league.
// Statement order matters: player seasons join players with seasons, and commitments, ranks and
// the 2027 lines are read from players. A player gets a line in each of the four years after his
// class, so a closed year has four classes of nine per program: 36 x 310 x 30 = 334,800 lines. The
// class of 1992 gets none, as its four years end in 1996.
void add_league(app::db::Connection& db) {
  // A player id packs program, class and slot: program 7, class of 2023, slot 0 is 70000 + 1230 +
  // 0 = 71230. The last digit is the slot, so `id % 10 < 6` ranks the five shortstops and the
  // first pitcher of a class. Only the classes of 2024 to 2026 are still rostered, 27 players a
  // program, and their 2027 lines go to the player_year tables. In games the away id is the home
  // id shifted by 1 to 309 places around the 310 programs, so no program meets itself.
  db.exec(R"(
    INSERT INTO game (id, name, seed, created_at, year, phase)
      VALUES (1, 'Bench', 7, '1997-01-01 00:00:00', 2027, 'regular_season');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 31)
    INSERT INTO conferences (id, name, abbrev) SELECT i, 'Conference ' || i, 'C' || i FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 310)
    INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige,
                          roster_limit)
      SELECT i, 1 + (i - 1) / 10, 'School ' || i, 'Team', 'City', 'TX', 30.0, -97.0, 50, 35 FROM n;
    WITH RECURSIVE c(y) AS (SELECT 1992 UNION ALL SELECT y + 1 FROM c WHERE y < 2026),
      k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < 8)
    INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                         hs_class, hometown, home_state, home_lat, home_lon)
      SELECT p.id * 10000 + (c.y - 1900) * 10 + k.i, p.id,
             CASE WHEN c.y + 4 <= 2027 THEN 'departed' ELSE 'rostered' END, 'First', 'Last',
             CASE WHEN k.i < 5 THEN 'SS' ELSE 'SP' END, 'R', 'R', c.y, 'Town', 'TX', 30.0, -97.0
        FROM programs p, c, k;
    WITH RECURSIVE y(v) AS (SELECT 1997 UNION ALL SELECT v + 1 FROM y WHERE v < 2026)
    INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish,
                         prestige_before, prestige_after)
      SELECT p.id, y.v, 30, 26, 15, 12, 1 + (p.id + y.v) % 10, 'none', 50, 50 FROM programs p, y;
    INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, r, h, doubles, triples,
                                hr, rbi, bb, so, hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv,
                                p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp, p_def, war,
                                war_fld, war_arm, war_frm)
      SELECT pl.id, s.year, pl.program_id, 50, 40 + pl.id % 200, 36 + pl.id % 180,
             (pl.id + s.year) % 40, (pl.id * 3 + s.year) % 60, pl.id % 13, pl.id % 3,
             (pl.id + s.year) % 17, pl.id % 50, pl.id % 30, pl.id % 45, 2, pl.id % 20, 2, 1,
             (pl.id % 7) * 2, pl.id % 7, pl.id % 9, pl.id % 6, pl.id % 4, (pl.id % 7) * 20,
             pl.id % 70, pl.id % 40, pl.id % 35, pl.id % 30, (pl.id + s.year) % 90, pl.id % 8,
             1, (pl.id % 11) * 37 - 200, (pl.id * 7 + s.year) % 5000 - 1000,
             (pl.id % 13) * 71 - 400, pl.id % 300 - 150, 0
        FROM players pl JOIN seasons s ON s.program_id = pl.program_id
       WHERE s.year BETWEEN pl.hs_class + 1 AND pl.hs_class + 4;
    WITH RECURSIVE y(v) AS (SELECT 1997 UNION ALL SELECT v + 1 FROM y WHERE v < 2026),
      n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 310 * 56 / 2 - 1)
    INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs)
      SELECT y.v, n.i / 155, 'regular', 1 + n.i % 310,
             1 + (n.i + 1 + (n.i / 310 + y.v) % 309) % 310, n.i % 9, (n.i + y.v) % 7
        FROM y, n;
    INSERT INTO commitments (recruit_id, program_id, year, wave)
      SELECT id, program_id, hs_class, 1 FROM players;
    UPDATE players SET national_rank = 1 + (id * 7919) % 3000 WHERE id % 10 < 6;
    INSERT INTO player_year_batting (year, player_id, program_id, position, g, pa, ab, r, h, hr,
                                     rbi, bb, so)
      SELECT 2027, id, program_id, 'SS', 45, 180, 160, 30, 50, id % 12, 35, 15, 30
        FROM players WHERE status = 'rostered' AND position = 'SS';
    INSERT INTO player_year_pitching (year, player_id, program_id, g, gs, w, l, outs, h, r, er,
                                      bb, so, hr, hbp, def)
      SELECT 2027, id, program_id, 12, 10, 5, 3, 180, 60, 30, 25, 20, 70, 5, 2, 100
        FROM players WHERE status = 'rostered' AND position = 'SP';
  )");
}

// The static pointer is set once, by the lambda, on the first call. The context is not deleted, so
// it stays valid until the process ends, whatever the order of static destruction.
app::AppContext& context() {
  static app::AppContext* context = [] {
    auto* made = new app::AppContext;
    app::db::Connection db = app::db::Connection::open_memory();
    app::db::apply_migrations(db);
    // One transaction spans the whole script; without it SQLite would commit each statement
    // separately.
    db.exec("BEGIN");
    add_league(db);
    db.exec("COMMIT");
    {
      app::db::Transaction transaction(db);
      // Closes 1997 to 2026 in order and stops before 2027, which has no rows in seasons or
      // player_seasons.
      for (std::int64_t year = 1997; year < kYearInPlay; ++year)
        app::stats::close_league_year(transaction, year);  // league totals and WAR
      transaction.commit();
    }
    // Has to follow the closing loop, because the careers sum the seasons closed there, and to
    // come before the connection is moved into the context.
    app::stats::ensure_player_careers(db);
    app::test::open_in(*made, std::move(db));
    return made;
  }();
  return *context;
}

// Dereferences the open session unchecked; that holds because context() opens it before returning.
app::db::Connection& connection() { return context().session.open->connection; }

void call(benchmark::State& state, const char* command, const app::Json& args) {
  bench::bridge_call(state, context(), command, args);
}

// These three constants are initialised from top to bottom, and kLeaders reads the other two, so
// it has to stay below them.
const app::Json kCareer = {{"kind", "career"}};
const app::Json kNation = {{"kind", "national"}};
const app::Json kLeaders = {{"span", kCareer}, {"scope", kNation}};

// A day's games are written between two reads: the careers kept for the connection survive.
void BM_CareerLeadersAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Sets the row to its own value: SQLite counts a change, yet no data differs, so each
    // iteration reads the same league. The pause keeps the write out of the time.
    connection().exec("UPDATE game SET name = name");
    state.ResumeTiming();
    call(state, "leaders", kLeaders);
  }
}
BENCHMARK(BM_CareerLeadersAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_CareerLeadersFirstReadAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state) {
    // Runs with the timer on, so dropping the values is part of the result. The stored careers are
    // left current; only what was kept for this handle goes.
    app::db::forget_kept_values(connection().handle());
    call(state, "leaders", kLeaders);
  }
}
BENCHMARK(BM_CareerLeadersFirstReadAfterThirtySeasons)->Unit(benchmark::kMillisecond);

// Writes nothing between iterations, so a value kept by an earlier read is not disturbed here.
void BM_CareerWarBoardAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state)
    call(state, "leaderboard",
         {{"span", kCareer}, {"scope", kNation}, {"stat", "WAR"}, {"pitching", false}});
}
BENCHMARK(BM_CareerWarBoardAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_ProgramCareerLeadersAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state)
    call(state, "leaders", {{"span", kCareer}, {"scope", {{"kind", "program"}, {"id", 7}}}});
}
BENCHMARK(BM_ProgramCareerLeadersAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_BestSeasonsLeadersAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    connection().exec("UPDATE game SET name = name");
    state.ResumeTiming();
    call(state, "leaders", {{"span", {{"kind", "best_seasons"}}}, {"scope", kNation}});
  }
}
BENCHMARK(BM_BestSeasonsLeadersAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_BestSeasonsWarBoardAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state)
    call(state, "leaderboard",
         {{"span", {{"kind", "best_seasons"}}},
          {"scope", kNation},
          {"stat", "WAR"},
          {"pitching", false}});
}
BENCHMARK(BM_BestSeasonsWarBoardAfterThirtySeasons)->Unit(benchmark::kMillisecond);

// 2026 is the last year closed by context(), so its lines are in player_seasons, unlike those of
// 2027.
void BM_ClosedSeasonLeadersAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state)
    call(state, "leaders", {{"span", {{"kind", "season"}, {"year", 2026}}}, {"scope", kNation}});
}
BENCHMARK(BM_ClosedSeasonLeadersAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_RecordsMetaAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state) call(state, "records_meta", app::Json::object());
}
BENCHMARK(BM_RecordsMetaAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_ProgramHistoryAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state) call(state, "program_history", {{"programId", 7}});
}
BENCHMARK(BM_ProgramHistoryAfterThirtySeasons)->Unit(benchmark::kMillisecond);

// The careers not current: every season is summed again on each read.
void BM_CareerLeadersUnsummedAfterThirtySeasons(benchmark::State& state) {
  // Makes `changes` differ from `summed_at`, which marks the stored careers as out of date: with
  // both at 5, it becomes 6 against 5. Once before the loop is enough, as the reads leave the mark
  // in place.
  connection().exec("UPDATE career_sums_state SET changes = changes + 1");
  for (auto _ : state) call(state, "leaders", kLeaders);
  // Makes the two columns equal again without summing. That is correct here because no season line
  // was touched, so the stored careers still match. Without it, later benchmarks on this shared
  // database would also sum every season.
  connection().exec("UPDATE career_sums_state SET changes = summed_at");
}
BENCHMARK(BM_CareerLeadersUnsummedAfterThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_SumEveryCareerAfterThirtySeasons(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Marked again in every iteration, unlike in the benchmark above, because the timed call
    // brings the careers up to date and the next one would find nothing to sum.
    connection().exec("UPDATE career_sums_state SET changes = changes + 1");
    state.ResumeTiming();
    app::stats::ensure_player_careers(connection());
  }
}
BENCHMARK(BM_SumEveryCareerAfterThirtySeasons)->Unit(benchmark::kMillisecond);

}  // namespace
