/*
 * Sums one conference's regular-season lines over a span of days and gives each player a score for
 * the span. Both loaders start from the same `sides` rows, one per conference program and game,
 * and join the lines on game and program. They bind year, first day, end day and conference as ?1
 * to ?4, in that order. The results are read by column position, so a changed SELECT list needs
 * matching indexes below it.
 */
#include "app/results/week_lines_store.hpp"

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::results {
namespace {

// The conference's sides of the span's games, each found from its program through the home and
// the away index, so only those games' lines are read rather than the whole league's.
#define CONFERENCE_SIDES                                                                      \
  "WITH sides(game_id, program_id, school) AS ("                                              \
  "SELECT g.id, pr.id, pr.school FROM programs pr CROSS JOIN games g INDEXED BY games_home "  \
  "ON g.home_id = pr.id WHERE pr.conference_id = ?4 AND g.year = ?1 AND g.stage = 'regular' " \
  "AND g.day >= ?2 AND g.day < ?3 UNION ALL "                                                 \
  "SELECT g.id, pr.id, pr.school FROM programs pr CROSS JOIN games g INDEXED BY games_away "  \
  "ON g.away_id = pr.id WHERE pr.conference_id = ?4 AND g.year = ?1 AND g.stage = 'regular' " \
  "AND g.day >= ?2 AND g.day < ?3) "

// A zero denominator gives 0.0 instead of NaN, as for a hitter who walked but has no at-bats.
double ratio(double numerator, double denominator) {
  return denominator > 0 ? numerator / denominator : 0.0;
}

}  // namespace

// A game between two programs of the conference yields two `sides` rows, and matching program_id
// as well as game_id keeps each line from being counted twice. A player with lines for two
// programs gets two entries.
std::vector<WeekHitter> load_week_batting(db::Connection& connection, std::int64_t year,
                                          std::int64_t conference, std::int64_t first_day,
                                          std::int64_t end_day) {
  // In SQLite, CROSS JOIN keeps the written join order, so the few sides drive the lookup of
  // lines. INDEXED BY makes the statement fail to prepare if games_home or games_away does not
  // exist.
  auto statement = connection.cached(
      CONFERENCE_SIDES
      "SELECT b.player_id, pl.first_name, pl.last_name, pl.position, b.program_id, s.school, "
      "SUM(b.pa), SUM(b.ab), SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), "
      "SUM(b.r), SUM(b.bb), SUM(b.sb), SUM(b.so), SUM(b.hbp), SUM(b.sf) FROM sides s "
      "CROSS JOIN batting_lines b ON b.game_id = s.game_id AND b.program_id = s.program_id "
      "JOIN players pl ON pl.id = b.player_id GROUP BY b.player_id, b.program_id "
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
    // The pointers follow the query's columns 6 to 16. Columns 17 and 18, hbp and sf, serve only
    // the OPS and are not stored.
    std::uint32_t* counts[] = {&h.pa,  &h.ab, &h.h,  &h.doubles, &h.triples, &h.hr,
                               &h.rbi, &h.r,  &h.bb, &h.sb,      &h.so};
    for (int i = 0; i < 11; ++i) *counts[i] = stats::read_count(row, 6 + i);
    const std::uint32_t hbp = stats::read_count(row, 17), sf = stats::read_count(row, 18);
    // `h` already counts each hit once, so a double adds one more base, a triple two and a home
    // run three: 5 hits with one double and one homer make 5 + 1 + 3 = 9.
    const double tb = static_cast<double>(h.h) + h.doubles + 2.0 * h.triples + 3.0 * h.hr;
    // On-base plus slugging. With 5 hits, 9 total bases, 10 at-bats and 2 walks it is 7/12 + 9/10,
    // about 1.483. The casts make the additions run in double, so the unsigned counts cannot wrap.
    h.ops =
        ratio(static_cast<double>(h.h) + h.bb + hbp, static_cast<double>(h.ab) + h.bb + hbp + sf) +
        ratio(tb, h.ab);
    // With 9 total bases, 4 rbi, 3 runs, 2 walks and 1 steal the score is 9 + 4 + 0.5 * 6 = 16.
    h.score = tb + h.rbi + 0.5 * (static_cast<double>(h.r) + h.bb + h.sb);
    hitters.push_back(std::move(h));
  }
  return hitters;
}

std::vector<WeekPitcher> load_week_pitching(db::Connection& connection, std::int64_t year,
                                            std::int64_t conference, std::int64_t first_day,
                                            std::int64_t end_day) {
  // `IS` gives 0 for a NULL decision where `=` would give NULL, so a pitcher without decisions
  // sums to 0. A line with seq 0 counts as a start.
  auto statement = connection.cached(
      CONFERENCE_SIDES
      "SELECT p.player_id, pl.first_name, pl.last_name, p.program_id, s.school, COUNT(*), "
      "SUM(p.seq = 0), SUM(p.outs), SUM(p.h), SUM(p.er), SUM(p.bb), SUM(p.so), "
      "SUM(p.decision IS 'W'), SUM(p.decision IS 'L'), SUM(p.decision IS 'S') FROM sides s "
      "CROSS JOIN pitching_lines p ON p.game_id = s.game_id AND p.program_id = s.program_id "
      "JOIN players pl ON pl.id = p.player_id GROUP BY p.player_id, p.program_id "
      "ORDER BY p.player_id, p.program_id");
  statement->bind_all(year, first_day, end_day, conference);
  std::vector<WeekPitcher> pitchers;
  while (statement->step()) {
    const db::Statement& row = *statement;
    WeekPitcher p;
    p.player_id = db::strict_int(row, 0);
    p.name = db::strict_text(row, 1) + " " + db::strict_text(row, 2);
    p.program_id = db::strict_int(row, 3);
    p.school = db::strict_text(row, 4);
    // The pointers follow the query's columns 5 to 14.
    std::uint32_t* counts[] = {&p.games, &p.starts, &p.outs, &p.h, &p.er,
                               &p.bb,    &p.so,     &p.w,    &p.l, &p.sv};
    for (int i = 0; i < 10; ++i) *counts[i] = stats::read_count(row, 5 + i);
    // With 8 strikeouts, 21 outs, 2 earned runs, 5 hits and 1 walk the score is 8 + 21 - 4 - 5 - 1
    // = 19. The leading cast keeps the arithmetic in double, so a bad outing goes below zero
    // instead of wrapping.
    p.score = static_cast<double>(p.so) + p.outs - 2.0 * p.er - p.h - p.bb;
    pitchers.push_back(std::move(p));
  }
  return pitchers;
}

}  // namespace app::results
