/*
 * Moves a year's running sums into the permanent season tables and then refreshes what is derived
 * from them. Three INSERT statements copy batting, pitching and fielding; the league close, the
 * season bests and the careers follow in that order. The running sums are dropped only after the
 * inserts have read them.
 */
#include "app/stats/close_season_statistics_step.hpp"

#include "app/stats/close_league_year.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/season_bests_store.hpp"

namespace app::stats {
namespace {

// The year's rows come from its running per-player sums, which hold what its box lines sum to.
constexpr const char* kBattingSql =
    "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, r, h, doubles, triples, "
    "hr, rbi, bb, so, hbp, sb, cs, sf) "
    "SELECT player_id, ?1, program_id, SUM(g), SUM(pa), SUM(ab), SUM(r), SUM(h), SUM(doubles), "
    "SUM(triples), SUM(hr), SUM(rbi), SUM(bb), SUM(so), SUM(hbp), SUM(sb), SUM(cs), SUM(sf) "
    "FROM player_year_batting WHERE year = ?1 GROUP BY player_id, program_id";

// A player who also batted already has a row, so the conflict branch fills just its p_ columns;
// one who only pitched gets a new row. SQLite needs the WHERE in this SELECT, or it could take ON
// for a join condition.
constexpr const char* kPitchingSql =
    "INSERT INTO player_seasons (player_id, year, program_id, p_g, p_gs, p_w, p_l, p_sv, p_outs, "
    "p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp, p_def) "
    "SELECT player_id, ?1, program_id, g, gs, w, l, sv, outs, h, r, er, bb, so, hr, hbp, def "
    "FROM player_year_pitching WHERE year = ?1 "
    "ON CONFLICT (player_id, year, program_id) DO UPDATE SET p_g = excluded.p_g, "
    "p_gs = excluded.p_gs, p_w = excluded.p_w, p_l = excluded.p_l, p_sv = excluded.p_sv, "
    "p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, p_er = excluded.p_er, "
    "p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr, p_hbp = excluded.p_hbp, "
    "p_def = excluded.p_def";

// Each source row with a position becomes a row of its own, while the batting insert sums them: 20
// games at one position and 5 at another give two fielding rows but one season row with g = 25.
constexpr const char* kFieldingSql =
    "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, po, a, e, "
    "oaa, fld, rng, arm, frm) "
    "SELECT player_id, ?1, program_id, position, g, pa, fo, po, a, e, oaa, fld, rng, arm, frm "
    "FROM player_year_batting WHERE year = ?1 AND position <> ''";

}  // namespace

void close_season_statistics(db::Transaction& transaction, std::int64_t year) {
  // Read before the inserts and handed to the last step, which thus learns the state from before
  // this close.
  const bool careers_were_current = careers_current(transaction.connection());
  // Batting has to run before pitching: its insert has no conflict clause and would fail on a row
  // that pitching had already made.
  for (const char* sql : {kBattingSql, kPitchingSql, kFieldingSql}) {
    auto insert = transaction.connection().cached(sql);
    insert->bind(1, year);
    insert->run();
  }
  close_league_year(transaction, year);
  write_season_bests(transaction, year);
  drop_player_year(transaction, year);  // player_seasons holds the year now
  resum_player_careers(transaction, year, careers_were_current);
}

}  // namespace app::stats
