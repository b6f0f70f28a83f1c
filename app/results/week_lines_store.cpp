#include "app/results/week_lines_store.hpp"

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::results {
namespace {

double ratio(double numerator, double denominator) {
  return denominator > 0 ? numerator / denominator : 0.0;
}

}  // namespace

std::vector<WeekHitter> load_week_batting(db::Connection& connection, std::int64_t year,
                                          std::int64_t conference, std::int64_t first_day,
                                          std::int64_t end_day) {
  auto statement = connection.cached(
      "SELECT b.player_id, pl.first_name, pl.last_name, pl.position, b.program_id, pr.school, "
      "SUM(b.pa), SUM(b.ab), SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), "
      "SUM(b.r), SUM(b.bb), SUM(b.sb), SUM(b.so), SUM(b.hbp), SUM(b.sf) FROM batting_lines b "
      "JOIN games g ON g.id = b.game_id JOIN players pl ON pl.id = b.player_id "
      "JOIN programs pr ON pr.id = b.program_id WHERE g.year = ?1 AND g.stage = 'regular' AND "
      "g.day >= ?2 AND g.day < ?3 AND pr.conference_id = ?4 GROUP BY b.player_id, b.program_id "
      "ORDER BY b.player_id, b.program_id");
  statement->bind_all(year, first_day, end_day, conference);
  std::vector<WeekHitter> hitters;
  while (statement->step()) {
    const db::Statement& row = *statement;
    WeekHitter h;
    h.player_id = db::strict_int(row, 0);
    h.name = db::strict_text(row, 1) + " " + db::strict_text(row, 2);
    h.position = db::strict_text(row, 3);
    h.program_id = db::strict_int(row, 4);
    h.school = db::strict_text(row, 5);
    std::uint32_t* counts[] = {&h.pa,  &h.ab, &h.h,  &h.doubles, &h.triples, &h.hr,
                               &h.rbi, &h.r,  &h.bb, &h.sb,      &h.so};
    for (int i = 0; i < 11; ++i) *counts[i] = stats::read_count(row, 6 + i);
    const std::uint32_t hbp = stats::read_count(row, 17), sf = stats::read_count(row, 18);
    const double tb = static_cast<double>(h.h) + h.doubles + 2.0 * h.triples + 3.0 * h.hr;
    h.ops =
        ratio(static_cast<double>(h.h) + h.bb + hbp, static_cast<double>(h.ab) + h.bb + hbp + sf) +
        ratio(tb, h.ab);
    h.score = tb + h.rbi + 0.5 * (static_cast<double>(h.r) + h.bb + h.sb);
    hitters.push_back(std::move(h));
  }
  return hitters;
}

std::vector<WeekPitcher> load_week_pitching(db::Connection& connection, std::int64_t year,
                                            std::int64_t conference, std::int64_t first_day,
                                            std::int64_t end_day) {
  auto statement = connection.cached(
      "SELECT p.player_id, pl.first_name, pl.last_name, p.program_id, pr.school, COUNT(*), "
      "SUM(p.seq = 0), SUM(p.outs), SUM(p.h), SUM(p.er), SUM(p.bb), SUM(p.so), "
      "SUM(p.decision IS 'W'), SUM(p.decision IS 'L'), SUM(p.decision IS 'S') "
      "FROM pitching_lines p JOIN games g ON g.id = p.game_id JOIN players pl ON pl.id = "
      "p.player_id JOIN programs pr ON pr.id = p.program_id WHERE g.year = ?1 AND g.stage = "
      "'regular' AND g.day >= ?2 AND g.day < ?3 AND pr.conference_id = ?4 GROUP BY p.player_id, "
      "p.program_id ORDER BY p.player_id, p.program_id");
  statement->bind_all(year, first_day, end_day, conference);
  std::vector<WeekPitcher> pitchers;
  while (statement->step()) {
    const db::Statement& row = *statement;
    WeekPitcher p;
    p.player_id = db::strict_int(row, 0);
    p.name = db::strict_text(row, 1) + " " + db::strict_text(row, 2);
    p.program_id = db::strict_int(row, 3);
    p.school = db::strict_text(row, 4);
    std::uint32_t* counts[] = {&p.games, &p.starts, &p.outs, &p.h, &p.er,
                               &p.bb,    &p.so,     &p.w,    &p.l, &p.sv};
    for (int i = 0; i < 10; ++i) *counts[i] = stats::read_count(row, 5 + i);
    p.score = static_cast<double>(p.so) + p.outs - 2.0 * p.er - p.h - p.bb;
    pitchers.push_back(std::move(p));
  }
  return pitchers;
}

}  // namespace app::results
