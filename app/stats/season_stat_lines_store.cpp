#include "app/stats/season_stat_lines_store.hpp"

#include <map>
#include <utility>

#include "app/db/rows.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {
namespace {

#define CORVANE_SEASON_LINE_COLUMNS                                                               \
  "SELECT player_id, program_id, year, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, " \
  "sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp, "      \
  "p_def, war, war_fld, war_arm, war_frm FROM player_seasons "

constexpr const char* kYearSql =
    CORVANE_SEASON_LINE_COLUMNS "WHERE year = ?1 ORDER BY player_id, program_id";
constexpr const char* kAllYearsSql =
    CORVANE_SEASON_LINE_COLUMNS "ORDER BY player_id, program_id, year";

#undef CORVANE_SEASON_LINE_COLUMNS

constexpr const char* kInPlayBattingSql =
    "SELECT b.player_id, b.program_id, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), "
    "SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so), SUM(b.hbp), "
    "SUM(b.sb), SUM(b.cs), SUM(b.sf) FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 GROUP BY b.player_id, b.program_id";

constexpr const char* kInPlayPitchingSql =
    "SELECT p.player_id, p.program_id, COUNT(*), SUM(p.seq = 0), SUM(p.decision = 'W'), "
    "SUM(p.decision = 'L'), SUM(p.decision = 'S'), SUM(p.outs), SUM(p.h), SUM(p.r), SUM(p.er), "
    "SUM(p.bb), SUM(p.so), SUM(p.hr), SUM(p.hbp), SUM(p.def) "
    "FROM pitching_lines p JOIN games g ON g.id = p.game_id "
    "WHERE g.year = ?1 GROUP BY p.player_id, p.program_id";

using PairKey = std::pair<std::int64_t, std::int64_t>;

void append_in_play(db::Connection& connection, std::int64_t year,
                    std::vector<engine::stats::SeasonStatLine>& lines) {
  std::map<PairKey, engine::stats::SeasonStatLine> pairs;
  auto entry = [&](const db::Statement& row) -> engine::stats::SeasonStatLine& {
    const PairKey key{db::strict_int(row, 0), db::strict_int(row, 1)};
    engine::stats::SeasonStatLine& line = pairs[key];
    line.player_id = key.first;
    line.program_id = key.second;
    line.year = year;
    return line;
  };
  {
    auto query = connection.cached(kInPlayBattingSql);
    query->bind(1, year);
    while (query->step()) entry(*query).batting = read_batting_columns(*query, 2);
  }
  {
    auto query = connection.cached(kInPlayPitchingSql);
    query->bind(1, year);
    while (query->step()) entry(*query).pitching = read_pitching_columns(*query, 2);
  }
  for (auto& [key, line] : pairs) lines.push_back(std::move(line));
}

}  // namespace

std::vector<engine::stats::SeasonStatLine> load_season_stat_lines(db::Connection& connection,
                                                                  std::optional<std::int64_t> year,
                                                                  std::int64_t year_in_play) {
  std::vector<engine::stats::SeasonStatLine> lines;
  {
    auto query = connection.cached(year ? kYearSql : kAllYearsSql);
    if (year) query->bind(1, *year);
    while (query->step()) {
      engine::stats::SeasonStatLine line;
      line.player_id = db::strict_int(*query, 0);
      line.program_id = db::strict_int(*query, 1);
      line.year = db::strict_int(*query, 2);
      line.batting = read_batting_columns(*query, 3);
      line.pitching = read_pitching_columns(*query, 18);
      line.war = read_war_columns(*query, 32);
      lines.push_back(line);
    }
  }
  if (year && *year != year_in_play) return lines;
  if (player_seasons_exist(connection, year_in_play)) return lines;
  append_in_play(connection, year_in_play, lines);
  return lines;
}

}  // namespace app::stats
