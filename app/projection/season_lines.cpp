/*
 * Builds a program's year in stages: the batting and pitching lines are read first, then the
 * league contexts and fielding lines, and last the WAR values and fielding rows are worked out
 * from them. The closed flag picks stored player-seasons or sums over box lines, and both kinds of
 * query return the same columns in the same order, so one reading path serves both. The fielding
 * map is shared by two loops: the batting WAR loop looks players up in it, and the final loop
 * empties it as it goes, so their order matters.
 */
#include "app/projection/season_lines.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/db/rows.hpp"
#include "app/save/stored_position.hpp"
#include "app/stats/fielding_lines_store.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/program_games.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::projection {
namespace {

// A program's lines come only from its own games of the year, which the games' home and away
// indexes find; equal sums keep a fixed order by player id.
const std::string& batting_sql() {
  // The text is joined once, on the first call, and the static keeps it alive, so the string_view
  // taken of it in load_season_lines stays valid. The arguments 1 and 2 are parameter numbers and
  // must agree with the binds there: ?1 the program, ?2 the year.
  static const std::string sql =
      "SELECT b.player_id, p.first_name, p.last_name, p.position, COUNT(*), SUM(b.pa), "
      "SUM(b.ab), SUM(b.r), SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), "
      "SUM(b.bb), SUM(b.so), SUM(b.hbp), SUM(b.sb), SUM(b.cs), SUM(b.sf) "
      "FROM batting_lines b JOIN players p ON p.id = b.player_id "
      "WHERE b.program_id = ?1 AND b.game_id IN " +
      stats::program_games_subquery(1, 2) +
      " GROUP BY b.player_id ORDER BY SUM(b.pa) DESC, b.player_id";
  return sql;
}

const std::string& pitching_sql() {
  // A comparison yields 0 or 1 in SQLite, so summing it counts the rows where it holds: a pitcher
  // with seq 0, 2 and 0 in three games gets COUNT 3 and SUM(l.seq = 0) 2.
  static const std::string sql =
      "SELECT l.player_id, p.first_name, p.last_name, p.position, COUNT(*), SUM(l.seq = 0), "
      "SUM(l.decision = 'W'), SUM(l.decision = 'L'), SUM(l.decision = 'S'), SUM(l.outs), "
      "SUM(l.h), SUM(l.r), SUM(l.er), SUM(l.bb), SUM(l.so), SUM(l.hr), SUM(l.hbp), SUM(l.def) "
      "FROM pitching_lines l JOIN players p ON p.id = l.player_id "
      "WHERE l.program_id = ?1 AND l.game_id IN " +
      stats::program_games_subquery(1, 2) +
      " GROUP BY l.player_id ORDER BY SUM(l.outs) DESC, l.player_id";
  return sql;
}

// A closed year's lines are its stored player-seasons: its box lines may have been pruned. A
// row stands for a batting line when he batted in a game, a pitching line when he pitched.
constexpr std::string_view kClosedBattingSql =
    "SELECT s.player_id, p.first_name, p.last_name, p.position, s.g, s.pa, s.ab, s.r, s.h, "
    "s.doubles, s.triples, s.hr, s.rbi, s.bb, s.so, s.hbp, s.sb, s.cs, s.sf "
    "FROM player_seasons s JOIN players p ON p.id = s.player_id "
    "WHERE s.program_id = ?1 AND s.year = ?2 AND s.g > 0 ORDER BY s.pa DESC, s.player_id";

// The columns must stay in the order of pitching_sql, because read_pitching_columns reads either
// result from column 4 on. A player with both s.g and s.p_g above 0 is returned by both closed
// queries and so gets a batting and a pitching line.
constexpr std::string_view kClosedPitchingSql =
    "SELECT s.player_id, p.first_name, p.last_name, p.position, s.p_g, s.p_gs, s.p_w, s.p_l, "
    "s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp, s.p_def "
    "FROM player_seasons s JOIN players p ON p.id = s.player_id "
    "WHERE s.program_id = ?1 AND s.year = ?2 AND s.p_g > 0 ORDER BY s.p_outs DESC, s.player_id";

// Relies on all four queries selecting the first name as column 1 and the last name as column 2.
std::string full_name(const db::Statement& row) {
  return db::strict_text(row, 1) + " " + db::strict_text(row, 2);
}

}  // namespace

SeasonLines load_season_lines(db::Connection& connection, std::int64_t program_id,
                              std::int64_t year) {
  SeasonLines lines;
  // Asked once for both queries, so the batting and pitching lines of one call come from the same
  // kind of source.
  const bool closed = stats::player_seasons_exist(connection, year);
  {
    auto query = connection.cached(closed ? kClosedBattingSql : std::string_view(batting_sql()));
    query->bind(1, program_id).bind(2, year);
    while (query->step())
      lines.batting.push_back({db::strict_int(*query, 0), full_name(*query),
                               db::strict_text(*query, 3), stats::read_batting_columns(*query, 4),
                               0.0});
  }
  {
    auto query = connection.cached(closed ? kClosedPitchingSql : std::string_view(pitching_sql()));
    query->bind(1, program_id).bind(2, year);
    // The two zeros are fip_base and war. They are filled in further down and stay 0 when the year
    // has no league context.
    while (query->step())
      lines.pitching.push_back({db::strict_int(*query, 0), full_name(*query),
                                db::strict_text(*query, 3), stats::read_pitching_columns(*query, 4),
                                0.0, 0.0});
  }
  // Entry i belongs to lines.batting[i], and the pitching vector below is matched the same way, so
  // neither list of lines may be reordered before the WAR loops. Reading the positions here makes
  // a damaged one fail before the contexts and fielding lines are loaded.
  std::vector<engine::Position> batting_positions;
  for (const SeasonBattingLine& line : lines.batting)
    batting_positions.push_back(save::read_position(line.position));
  std::vector<engine::Position> pitching_positions;
  for (const SeasonPitchingLine& line : lines.pitching)
    pitching_positions.push_back(save::read_position(line.position));

  const stats::ContextsByYear contexts = stats::load_league_contexts(connection, year);
  const auto found = contexts.find(year);
  // Null when the year has no context: the batting loop passes the null on, while the pitching
  // loop is skipped. The pointer refers into contexts, which must therefore outlive both loops.
  const engine::stats::LeagueContext* context = found == contexts.end() ? nullptr : &found->second;
  stats::FieldingByPlayer fielding = stats::load_fielding_lines(
      connection, stats::FieldingFilter::program_year(program_id, year), year, contexts);

  for (std::size_t i = 0; i < lines.batting.size(); ++i) {
    SeasonBattingLine& line = lines.batting[i];
    // Stays empty for a batter without fielding lines. Otherwise it only views the map's rows, so
    // the map must not change before the WAR call returns.
    std::span<const engine::stats::FieldingLine> own;
    if (auto it = fielding.find(line.player_id); it != fielding.end()) own = it->second;
    line.war = engine::stats::player_season_war(context, year, program_id, batting_positions[i],
                                                line.counts, {}, own)
                   .war;
  }
  if (context != nullptr) {
    for (std::size_t i = 0; i < lines.pitching.size(); ++i) {
      SeasonPitchingLine& line = lines.pitching[i];
      // Only the pitching part and the position are set, so a player who also bats has his batting
      // counted in his batting line and not again here.
      engine::stats::WarInput input;
      input.pitching = engine::stats::war_pitching(line.counts);
      input.position = pitching_positions[i];
      line.war = engine::stats::compute_war(*context, input).war;
      // Outs over 3 are innings, so this is innings times the constant: 27 outs with a constant of
      // 3.1 give 27.9. The constant is multiplied in before the division, which keeps the whole
      // sum in floating point.
      line.fip_base = line.counts.outs * context->fip_constant / 3.0;
    }
  }

  // Fielding lines carry no name here, so the rows are built by walking the batting lines and
  // taking the name from each.
  for (const SeasonBattingLine& line : lines.batting) {
    auto it = fielding.find(line.player_id);
    if (it == fielding.end()) continue;
    for (const engine::stats::FieldingLine& row : it->second)
      if (row.position != engine::Position::DesignatedHitter)
        lines.fielding.push_back({line.name, row, line.player_id});
    fielding.erase(it);  // each player once
  }
  // Of two shortstops with 700 and 200 outs, the one with 700 comes first. The sort is stable, so
  // rows equal in position and outs keep the order of the batting lines, most plate appearances
  // first.
  std::stable_sort(lines.fielding.begin(), lines.fielding.end(),
                   [](const SeasonFieldingRow& a, const SeasonFieldingRow& b) {
                     const auto pa = engine::position_index(a.line.position);
                     const auto pb = engine::position_index(b.line.position);
                     if (pa != pb) return pa < pb;
                     return a.line.outs > b.line.outs;
                   });
  return lines;
}

}  // namespace app::projection
