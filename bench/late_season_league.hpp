/*
 * Builds one in-memory save partway through a season and hands the same app context to every
 * caller. The ten years of make_league are closed in ascending order, and only then does bulk SQL
 * move the game row on a year and add its games and box lines. Day totals and careers follow,
 * before the connection moves into the context. Each step works on rows left by earlier ones, so
 * their order matters.
 */
#pragma once
// The history benchmarks' league (310 programs, ten closed seasons, 2017-2026) carried into a
// year in play late in its regular season: every closed year has its stored totals, fielding
// lines and WAR, and the year in play 50 of its 56 game days played with box lines (about
// 310,000 batting lines). Built once per program and shared by its benchmarks.
#include "app/app_context.hpp"
#include "app/stats/close_league_year.hpp"
#include "app/stats/league_days_store.hpp"
#include "app/stats/player_careers_store.hpp"
#include "bench/history_league.hpp"
#include "tests/app/career/career_save.hpp"

namespace bench {

// The SQL in add_year_in_play spells this year out as 2027, so a change to kClosingYear has to be
// carried into that text.
inline constexpr std::int64_t kYearInPlay = kClosingYear + 1;

inline void add_year_in_play(app::db::Connection& db) {
  // The 8,680 games fall 155 to a day, on days 0 to 55. Each run of 310 makes every program home
  // once and away once, so 28 runs give 56 games each. From day 50 the CASE yields NULL runs,
  // which keeps those games out of the line inserts. Pitchers rotate by the last digit of their
  // id: day 6 gives 5 + 6 % 4 = 7, which is player 10247 for program 1.
  db.exec(R"(
    UPDATE game SET year = 2027, phase = 'regular_season';
    UPDATE programs SET primary_color = '#1F3A5F', secondary_color = '#C8A951';
    UPDATE players SET contact = 550, power = 520, eye = 500, speed = 480, c_glove = 450,
                       if_glove = 600, of_glove = 430, arm = 570 WHERE position = 'SS';
    UPDATE players SET stamina = 600, fastball = 580, offspeed = 540, control = 510, iq = 500
     WHERE position = 'SP';
    INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, po, a, e,
                                 oaa, fld, rng, arm, frm)
      SELECT ps.player_id, ps.year, ps.program_id, pl.position, 40, ps.pa, 300, 60, 90, 4,
             (ps.player_id % 9) * 100 - 400, (ps.player_id % 7) * 150 - 450, 0, 0, 0
        FROM player_seasons ps JOIN players pl ON pl.id = ps.player_id;
    INSERT INTO development (player_id, year, ovr_before, ovr_after, ratings_before,
                             ratings_after)
      SELECT ps.player_id, ps.year + 1, 50, 53, '50,50,50,50,50,50,50,50',
             '53,52,51,50,50,50,50,50'
        FROM player_seasons ps JOIN players pl ON pl.id = ps.player_id WHERE pl.position = 'SS';
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 310 * 56 / 2 - 1)
    INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs)
      SELECT 2027, n.i / 155, 'regular', 1 + n.i % 310, 1 + (n.i + 1 + (n.i / 310) % 309) % 310,
             CASE WHEN n.i / 155 < 50 THEN n.i % 9 END,
             CASE WHEN n.i / 155 < 50 THEN (n.i + 3) % 7 END
        FROM n;
    INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h,
                               doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e,
                               oaa, fld)
      SELECT g.id, pl.id, pl.program_id, pl.id % 10,
             CASE (g.id + pl.id) % 10 WHEN 0 THEN 'DH' WHEN 1 THEN '2B' ELSE 'SS' END,
             4, 4, 1, (g.id + pl.id) % 3, 0, 0, (g.id + pl.id) % 11 = 0, 1, 0, 1, 0, 0, 0, 0,
             27 / 9, 2, 1, 0, 10, 20
        FROM games g JOIN players pl ON pl.program_id IN (g.home_id, g.away_id)
       WHERE g.year = 2027 AND g.home_runs IS NOT NULL AND pl.status = 'rostered'
         AND pl.position = 'SS';
    INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er,
                                bb, so, hbp, hr, decision)
      SELECT g.id, pl.id, pl.program_id, 0, 18, 25, 95, 6, 3, 2, 2, 5, 0, 1, NULL
        FROM games g JOIN players pl ON pl.program_id IN (g.home_id, g.away_id)
       WHERE g.year = 2027 AND g.home_runs IS NOT NULL AND pl.status = 'rostered'
         AND pl.position = 'SP' AND pl.id % 10 = 5 + g.day % 4 AND pl.hs_class = 2024;
  )");
}

inline app::AppContext& late_season_context() {
  // Held by a pointer that is never deleted, so no destructor runs for the context at exit.
  static app::AppContext* context = [] {
    auto* made = new app::AppContext;
    // A league of its own, not the shared one from league(), which must stay in 2026.
    app::db::Connection db = make_league();
    {
      app::db::Transaction transaction(db);
      for (std::int64_t year = 2017; year <= kClosingYear; ++year)
        app::stats::close_league_year(transaction, year);
      transaction.commit();
    }
    add_year_in_play(db);
    {
      // Has to follow add_year_in_play, which inserts the games of this year.
      app::db::Transaction transaction(db);
      app::stats::refresh_year_day_totals(transaction, kYearInPlay);
      transaction.commit();
    }
    app::stats::ensure_player_careers(db);  // as the upgrade pass leaves an opened save
    app::test::open_in(*made, std::move(db));
    return made;
  }();
  return *context;
}

}  // namespace bench
