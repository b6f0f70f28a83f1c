#include "app/results/team_totals_store.hpp"

#include "app/db/rows.hpp"

namespace app::results {
namespace {

double sum(const db::Statement& row, int column) {
  return static_cast<double>(db::strict_int(row, column));
}

// From the stored program days: one row a program and day.
std::unordered_map<std::int64_t, engine::season::TeamTotals> stored_team_totals(
    db::Connection& connection, std::int64_t year) {
  std::unordered_map<std::int64_t, engine::season::TeamTotals> totals;
  auto days = connection.cached(
      "SELECT program_id, SUM(games), SUM(ab), SUM(h), SUM(doubles), SUM(triples), SUM(hr), "
      "SUM(bb), SUM(hbp), SUM(sf), SUM(sb), SUM(r), SUM(po), SUM(a), SUM(e), SUM(p_outs), "
      "SUM(p_h), SUM(p_r), SUM(p_er), SUM(p_bb), SUM(p_so), SUM(p_hr) FROM program_days "
      "WHERE year = ?1 GROUP BY program_id");
  days->bind(1, year);
  while (days->step()) {
    const db::Statement& row = *days;
    engine::season::TeamTotals& t = totals[db::strict_int(row, 0)];
    t.games = sum(row, 1);
    t.ab = sum(row, 2);
    t.h = sum(row, 3);
    t.doubles = sum(row, 4);
    t.triples = sum(row, 5);
    t.hr = sum(row, 6);
    t.bb = sum(row, 7);
    t.hbp = sum(row, 8);
    t.sf = sum(row, 9);
    t.sb = sum(row, 10);
    t.r = sum(row, 11);
    t.po = sum(row, 12);
    t.a = sum(row, 13);
    t.e = sum(row, 14);
    t.outs = sum(row, 15);
    t.hits_allowed = sum(row, 16);
    t.runs_allowed = sum(row, 17);
    t.er = sum(row, 18);
    t.walks_allowed = sum(row, 19);
    t.so = sum(row, 20);
    t.hr_allowed = sum(row, 21);
  }
  return totals;
}

}  // namespace

std::unordered_map<std::int64_t, engine::season::TeamTotals> load_team_totals(
    db::Connection& connection, std::int64_t year) {
  auto stored = stored_team_totals(connection, year);
  if (!stored.empty()) return stored;
  return team_totals_from_lines(connection, year);
}

std::unordered_map<std::int64_t, engine::season::TeamTotals> team_totals_from_lines(
    db::Connection& connection, std::int64_t year) {
  std::unordered_map<std::int64_t, engine::season::TeamTotals> totals;
  auto batting = connection.cached(
      "SELECT b.program_id, COUNT(DISTINCT b.game_id), SUM(b.ab), SUM(b.h), SUM(b.doubles), "
      "SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf), SUM(b.sb), SUM(b.r), "
      "SUM(b.po), SUM(b.a), SUM(b.e) FROM batting_lines b JOIN games g ON g.id = b.game_id "
      "WHERE g.year = ?1 GROUP BY b.program_id");
  batting->bind(1, year);
  while (batting->step()) {
    const db::Statement& row = *batting;
    engine::season::TeamTotals& t = totals[db::strict_int(row, 0)];
    t.games = sum(row, 1);
    t.ab = sum(row, 2);
    t.h = sum(row, 3);
    t.doubles = sum(row, 4);
    t.triples = sum(row, 5);
    t.hr = sum(row, 6);
    t.bb = sum(row, 7);
    t.hbp = sum(row, 8);
    t.sf = sum(row, 9);
    t.sb = sum(row, 10);
    t.r = sum(row, 11);
    t.po = sum(row, 12);
    t.a = sum(row, 13);
    t.e = sum(row, 14);
  }
  auto pitching = connection.cached(
      "SELECT p.program_id, SUM(p.outs), SUM(p.h), SUM(p.r), SUM(p.er), SUM(p.bb), SUM(p.so), "
      "SUM(p.hr) FROM pitching_lines p JOIN games g ON g.id = p.game_id WHERE g.year = ?1 "
      "GROUP BY p.program_id");
  pitching->bind(1, year);
  while (pitching->step()) {
    const db::Statement& row = *pitching;
    engine::season::TeamTotals& t = totals[db::strict_int(row, 0)];
    t.outs = sum(row, 1);
    t.hits_allowed = sum(row, 2);
    t.runs_allowed = sum(row, 3);
    t.er = sum(row, 4);
    t.walks_allowed = sum(row, 5);
    t.so = sum(row, 6);
    t.hr_allowed = sum(row, 7);
  }
  return totals;
}

}  // namespace app::results
