#pragma once
// The history benchmarks' league: 310 programs in 31 conferences of ten with ten closed seasons
// (2017-2026; about 110,000 player-seasons and 87,000 games) and the rivalry heat of every
// close. Built once per program and shared by its benchmarks.
#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "app/save/history_backfills.hpp"

namespace bench {

inline constexpr std::int64_t kClosingYear = 2026;

// Programs in 31 conferences of ten; nine players of every high-school class 2012-2025 per
// program, each playing his four years within 2017-2026; season rows, player seasons, awards
// and a 56-game schedule with line scores for every closed year. The game row sits in 2026,
// the year being closed.
inline app::db::Connection make_league() {
  app::db::Connection db = app::db::Connection::open_memory();
  app::db::apply_migrations(db);
  db.exec("BEGIN");
  db.exec(R"(
    INSERT INTO game (id, name, seed, created_at, year, phase)
      VALUES (1, 'Bench', 7, '2017-01-01 00:00:00', 2026, 'postseason');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 31)
    INSERT INTO conferences (id, name, abbrev) SELECT i, 'Conference ' || i, 'C' || i FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 310)
    INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige,
                          roster_limit)
      SELECT i, 1 + (i - 1) / 10, 'School ' || i, 'Team', 'City', 'TX', 30.0, -97.0, 50, 35 FROM n;
    WITH RECURSIVE c(y) AS (SELECT 2012 UNION ALL SELECT y + 1 FROM c WHERE y < 2025),
      k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < 8)
    INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws,
                         hs_class, hometown, home_state, home_lat, home_lon)
      SELECT p.id * 10000 + (c.y - 2000) * 10 + k.i, p.id,
             CASE WHEN c.y + 4 <= 2026 THEN 'departed' ELSE 'rostered' END, 'First', 'Last',
             CASE WHEN k.i < 5 THEN 'SS' ELSE 'SP' END, 'R', 'R', c.y, 'Town', 'TX', 30.0, -97.0
        FROM programs p, c, k;
    WITH RECURSIVE y(v) AS (SELECT 2017 UNION ALL SELECT v + 1 FROM y WHERE v < 2026)
    INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish,
                         prestige_before, prestige_after)
      SELECT p.id, y.v, 30, 26, 15, 12, 1 + (p.id + y.v) % 10,
             CASE (p.id + y.v) % 10 WHEN 0 THEN 'champion' WHEN 1 THEN 'super'
                  WHEN 2 THEN 'regional' WHEN 3 THEN 'regional' ELSE 'none' END, 50, 50
        FROM programs p, y;
    INSERT INTO player_seasons (player_id, year, program_id, pa, p_outs, war)
      SELECT pl.id, s.year, pl.program_id, 40 + pl.id % 200, (pl.id % 7) * 20,
             (pl.id * 7 + s.year) % 5000 - 1000
        FROM players pl JOIN seasons s ON s.program_id = pl.program_id
       WHERE s.year BETWEEN pl.hs_class + 1 AND pl.hs_class + 4;
    INSERT INTO awards (year, kind, conference_id, team, player_id, program_id)
      SELECT ps.year, 'all_conference', p.conference_id, 1, ps.player_id, ps.program_id
        FROM player_seasons ps JOIN programs p ON p.id = ps.program_id
       WHERE ps.player_id % 10 = (ps.year % 10);
    WITH RECURSIVE y(v) AS (SELECT 2017 UNION ALL SELECT v + 1 FROM y WHERE v < 2026),
      n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 310 * 56 / 2 - 1)
    INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs, linescore)
      SELECT y.v, n.i / 155, 'regular', 1 + n.i % 310,
             1 + (n.i + 1 + (n.i / 310 + y.v) % 309) % 310, n.i % 9, (n.i + y.v) % 7,
             '0,1,0,0,2,0,0,1,0|1,0,0,0,0,3,0,0,0'
        FROM y, n;
  )");
  db.exec("COMMIT");
  app::save::backfill_rivalries(db);  // the heat of every earlier close
  return db;
}

inline app::db::Connection& league() {
  static app::db::Connection db = make_league();
  return db;
}

}  // namespace bench
