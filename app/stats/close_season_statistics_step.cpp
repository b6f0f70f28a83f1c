#include "app/stats/close_season_statistics_step.hpp"

#include "app/stats/close_league_year.hpp"
#include "app/stats/player_careers_store.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/season_bests_store.hpp"

namespace app::stats {
namespace {

constexpr const char* kBattingSql =
    "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, r, h, doubles, triples, "
    "hr, rbi, bb, so, hbp, sb, cs, sf) "
    "SELECT b.player_id, ?1, b.program_id, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), "
    "SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so), SUM(b.hbp), "
    "SUM(b.sb), SUM(b.cs), SUM(b.sf) FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 GROUP BY b.player_id, b.program_id";

// A decision count must never be NULL: IS gives 0 where = would give NULL.
constexpr const char* kPitchingSql =
    "INSERT INTO player_seasons (player_id, year, program_id, p_g, p_gs, p_w, p_l, p_sv, p_outs, "
    "p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp, p_def) "
    "SELECT p.player_id, ?1, p.program_id, COUNT(*), SUM(p.seq = 0), SUM(p.decision IS 'W'), "
    "SUM(p.decision IS 'L'), SUM(p.decision IS 'S'), SUM(p.outs), SUM(p.h), SUM(p.r), "
    "SUM(p.er), SUM(p.bb), SUM(p.so), SUM(p.hr), SUM(p.hbp), SUM(p.def) "
    "FROM pitching_lines p JOIN games g ON g.id = p.game_id "
    "WHERE g.year = ?1 GROUP BY p.player_id, p.program_id "
    "ON CONFLICT (player_id, year, program_id) DO UPDATE SET p_g = excluded.p_g, "
    "p_gs = excluded.p_gs, p_w = excluded.p_w, p_l = excluded.p_l, p_sv = excluded.p_sv, "
    "p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, p_er = excluded.p_er, "
    "p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr, p_hbp = excluded.p_hbp, "
    "p_def = excluded.p_def";

constexpr const char* kFieldingSql =
    "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, po, a, e, "
    "oaa, fld, rng, arm, frm) "
    "SELECT b.player_id, ?1, b.program_id, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), "
    "SUM(b.po), SUM(b.a), SUM(b.e), SUM(b.oaa), SUM(b.fld), SUM(b.rng), SUM(b.arm), SUM(b.frm) "
    "FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 AND b.position <> '' GROUP BY b.player_id, b.program_id, b.position";

}  // namespace

void close_season_statistics(db::Transaction& transaction, std::int64_t year) {
  const bool careers_were_current = careers_current(transaction.connection());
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
