/*
 * Builds a player's season lines from two sources and writes them as JSON. Rows stored in
 * player_seasons are read first. If none belongs to the current year, the batting and pitching box
 * lines of that year are summed per program and appended, so a season is never taken from both
 * sources. The JSON writer passes on WAR and the FIP base as they stand, so they have to be filled
 * in before it runs.
 */
#include "app/profile/season_lines_store.hpp"

#include <algorithm>
#include <map>

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/class_label.hpp"

namespace app::profile {
namespace {

// The counts must stay in this order, batting then pitching, because the same column readers also
// take the box-line sums below, where only the starting column differs.
constexpr const char* kStored =
    "SELECT s.year, s.program_id, p.school, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, "
    "s.hr, s.rbi, s.bb, s.so, s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, "
    "s.p_outs, s.p_h, s.p_r, s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp, s.p_def "
    "FROM player_seasons s JOIN programs p ON p.id = s.program_id "
    "WHERE s.player_id = ?1 ORDER BY s.year, s.program_id";

// The player's own lines first (CROSS JOIN keeps that order): a few hundred at most, where the
// year's games are thousands, each looked up in the lines.
constexpr const char* kBattingSums =
    "SELECT b.program_id, p.school, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), "
    "SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so), SUM(b.hbp), "
    "SUM(b.sb), SUM(b.cs), SUM(b.sf) "
    "FROM batting_lines b CROSS JOIN games g ON g.id = b.game_id "
    "JOIN programs p ON p.id = b.program_id "
    "WHERE b.player_id = ?1 AND g.year = ?2 GROUP BY b.program_id";

// IS gives 0 or 1 even where the decision is NULL. With = a pitcher whose decisions are all NULL
// would get a NULL sum in place of 0 wins.
constexpr const char* kPitchingSums =
    "SELECT l.program_id, p.school, COUNT(*), SUM(l.seq = 0), SUM(l.decision IS 'W'), "
    "SUM(l.decision IS 'L'), SUM(l.decision IS 'S'), SUM(l.outs), SUM(l.h), SUM(l.r), "
    "SUM(l.er), SUM(l.bb), SUM(l.so), SUM(l.hr), SUM(l.hbp), SUM(l.def) "
    "FROM pitching_lines l CROSS JOIN games g ON g.id = l.game_id "
    "JOIN programs p ON p.id = l.program_id "
    "WHERE l.player_id = ?1 AND g.year = ?2 GROUP BY l.program_id";

// The season in play, one line per program that has a batting or a pitching sum.
void add_current_lines(db::Connection& connection, std::int64_t player_id, std::int64_t year,
                       std::string_view label, std::vector<PlayerSeasonLine>& lines) {
  // Keyed by program id so that batting and pitching for one program meet in one line, and so that
  // the lines come out in ascending id. Batting for programs 7 and 3 with pitching for 7 gives two
  // lines, 3 first.
  std::map<std::int64_t, PlayerSeasonLine> by_program;
  // Creates the line when a program is first seen and finds it again on the second query. Only the
  // identifying fields are rewritten then, so the batting already stored survives; a program with
  // just one kind of sum keeps the default for the other.
  auto line_of = [&](const db::Statement& row) -> PlayerSeasonLine& {
    PlayerSeasonLine& line = by_program[db::strict_int(row, 0)];
    line.year = year;
    line.program_id = db::strict_int(row, 0);
    line.school = db::strict_text(row, 1);
    line.class_label = std::string(label);
    return line;
  };
  // Grouped sums return no row when nothing matches, so a player without box lines this year adds
  // no line at all.
  auto batting = connection.cached(kBattingSums);
  batting->bind(1, player_id).bind(2, year);
  while (batting->step()) line_of(*batting).batting = stats::read_batting_columns(*batting, 2);
  auto pitching = connection.cached(kPitchingSums);
  pitching->bind(1, player_id).bind(2, year);
  while (pitching->step()) line_of(*pitching).pitching = stats::read_pitching_columns(*pitching, 2);
  for (auto& [program, line] : by_program) lines.push_back(std::move(line));
}

Json batting_json(const engine::stats::SeasonBatting& b) {
  return Json{{"g", b.g},
              {"pa", b.pa},
              {"ab", b.ab},
              {"r", b.r},
              {"h", b.h},
              {"doubles", b.doubles},
              {"triples", b.triples},
              {"hr", b.hr},
              {"rbi", b.rbi},
              {"bb", b.bb},
              {"so", b.so},
              {"hbp", b.hbp},
              {"sb", b.sb},
              {"cs", b.cs},
              {"sf", b.sf}};
}

// The FIP base is passed separately because it is kept on the season line and not among the
// pitching counts.
Json pitching_json(const engine::stats::SeasonPitching& p, double fip_base) {
  return Json{{"g", p.g},     {"gs", p.gs},          {"w", p.w},   {"l", p.l},
              {"sv", p.sv},   {"outs", p.outs},      {"h", p.h},   {"r", p.r},
              {"er", p.er},   {"bb", p.bb},          {"so", p.so}, {"hr", p.hr},
              {"hbp", p.hbp}, {"fip_base", fip_base}};
}

}  // namespace

std::vector<PlayerSeasonLine> load_player_seasons(db::Connection& connection,
                                                  std::int64_t player_id, std::int64_t year,
                                                  std::int64_t hs_class) {
  std::vector<PlayerSeasonLine> lines;
  auto stored = connection.cached(kStored);
  stored->bind(1, player_id);
  while (stored->step()) {
    PlayerSeasonLine& line = lines.emplace_back();
    line.year = db::strict_int(*stored, 0);
    line.program_id = db::strict_int(*stored, 1);
    line.school = db::strict_text(*stored, 2);
    // Labelled by the year of the line, not the current one, so an old season shows the class he
    // was in then.
    line.class_label = std::string(engine::class_label(line.year, hs_class));
    // Fifteen batting counts fill columns 3 to 17, which is why pitching starts at 18.
    line.batting = stats::read_batting_columns(*stored, 3);
    line.pitching = stats::read_pitching_columns(*stored, 18);
  }
  // One stored line of this year, for whichever program, marks the season as closed, and then no
  // box lines are added for any other program either. With no stored lines at all this is false
  // and the sums are read.
  const bool closed = std::any_of(lines.begin(), lines.end(),
                                  [&](const PlayerSeasonLine& line) { return line.year == year; });
  if (!closed)
    add_current_lines(connection, player_id, year, engine::class_label(year, hs_class), lines);
  return lines;
}

Json season_line_json(const PlayerSeasonLine& line) {
  Json json = Json::object();
  json["year"] = line.year;
  json["program_id"] = line.program_id;
  json["school"] = line.school;
  json["class"] = line.class_label;
  json["batting"] = batting_json(line.batting);
  json["pitching"] = pitching_json(line.pitching, line.fip_base);
  json["war"] = line.war;
  return json;
}

}  // namespace app::profile
