/*
 * Reads season lines from player_seasons for one player, one year, a set of programs or the whole
 * table, and adds the year in play from its running lines while that year has no stored rows. The
 * statements share one column list, which read_line decodes by position. Two of the reads finish
 * their sorting here instead of in SQL, so that stored lines come out by player, program and year.
 * Whole-table reads go through visit_stored_lines, which holds one player's lines at a time.
 */
#include "app/stats/season_stat_lines_store.hpp"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "app/db/rows.hpp"
#include "app/json.hpp"
#include "app/stats/league_context_store.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/stat_columns.hpp"

namespace app::stats {
namespace {

// The column order is tied to the offsets in read_line, so a column added or moved must be matched
// there. The trailing space separates the table name from the clause each statement appends.
#define CORVANE_SEASON_LINE_COLUMNS                                                               \
  "SELECT player_id, program_id, year, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, " \
  "sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp, "      \
  "p_def, war, war_fld, war_arm, war_frm FROM player_seasons "

constexpr const char* kYearSql =
    CORVANE_SEASON_LINE_COLUMNS "WHERE year = ?1 ORDER BY player_id, program_id";
// In the key's order, which needs no sort; by_program_then_year gives the order callers read.
constexpr const char* kAllYearsSql =
    CORVANE_SEASON_LINE_COLUMNS "ORDER BY player_id, year, program_id";
// The programs come as a JSON array, so one statement serves every set.
constexpr const char* kProgramsYearSql = CORVANE_SEASON_LINE_COLUMNS
    "WHERE year = ?1 AND program_id IN (SELECT value FROM json_each(?2)) "
    "ORDER BY player_id, program_id";
// Read by program from its index and put in key order here (by_player_program_year): SQLite's
// sorter would carry every column of ten thousand lines.
constexpr const char* kProgramsAllYearsSql =
    CORVANE_SEASON_LINE_COLUMNS "WHERE program_id IN (SELECT value FROM json_each(?2))";
constexpr const char* kOneSql =
    CORVANE_SEASON_LINE_COLUMNS "WHERE player_id = ?1 AND year = ?2 AND program_id = ?3";
// Program comes before year, the order by_program_then_year gives, so one player's lines come the
// same way from either read.
constexpr const char* kPlayerSql =
    CORVANE_SEASON_LINE_COLUMNS "WHERE player_id = ?1 ORDER BY program_id, year";

#undef CORVANE_SEASON_LINE_COLUMNS

engine::stats::SeasonStatLine read_line(const db::Statement& query) {
  engine::stats::SeasonStatLine line;
  line.player_id = db::strict_int(query, 0);
  line.program_id = db::strict_int(query, 1);
  line.year = db::strict_int(query, 2);
  // Columns 0 to 2 identify the line; the 15 from g to sf fill 3 to 17, the 14 from p_g to p_def
  // fill 18 to 31, and the WAR columns start at 32.
  line.batting = read_batting_columns(query, 3);
  line.pitching = read_pitching_columns(query, 18);
  line.war = read_war_columns(query, 32);
  return line;
}

// A player's lines read by year put by program, then year: only a player with seasons at two
// programs moves.
void by_program_then_year(std::vector<engine::stats::SeasonStatLine>& lines) {
  const auto order = [](const auto& a, const auto& b) {
    return std::pair(a.program_id, a.year) < std::pair(b.program_id, b.year);
  };
  // On an empty list the test does not run, so front() is not reached. Seasons of 2027 at program
  // 9 and 2028 at program 4 do set the flag, and the 2028 line then goes first.
  const bool moved = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
    return line.program_id != lines.front().program_id;
  });
  if (moved) std::sort(lines.begin(), lines.end(), order);
}

void by_player_program_year(std::vector<engine::stats::SeasonStatLine>& lines) {
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return std::tuple(a.player_id, a.program_id, a.year) <
           std::tuple(b.player_id, b.program_id, b.year);
  });
}

}  // namespace

std::int64_t stored_line_count(db::Connection& connection) {
  return connection.query_int("SELECT COUNT(*) FROM player_seasons");
}

void visit_stored_lines(db::Connection& connection, const StoredLineVisitor& visit) {
  std::vector<engine::stats::SeasonStatLine> player;  // one player's lines at a time
  const auto flush = [&] {
    by_program_then_year(player);
    for (const engine::stats::SeasonStatLine& line : player) visit(line);
    player.clear();
  };
  auto query = connection.cached(kAllYearsSql);
  while (query->step()) {
    engine::stats::SeasonStatLine line = read_line(*query);
    // The query is ordered by player, so a new id means the previous player's lines are all in
    // hand.
    if (!player.empty() && player.front().player_id != line.player_id) flush();
    player.push_back(line);
  }
  // The last player has no successor to trigger a flush; with no stored lines this does nothing.
  flush();
}

namespace {

// Every stored line: counted first, so hundreds of thousands of lines are not copied as the list
// grows.
std::vector<engine::stats::SeasonStatLine> read_all_years(db::Connection& connection) {
  std::vector<engine::stats::SeasonStatLine> lines;
  lines.reserve(static_cast<std::size_t>(stored_line_count(connection)));
  visit_stored_lines(connection,
                     [&](const engine::stats::SeasonStatLine& line) { lines.push_back(line); });
  return lines;
}

}  // namespace

std::vector<engine::stats::SeasonStatLine> load_stored_stat_lines(
    db::Connection& connection, std::optional<std::int64_t> player_id) {
  if (!player_id) return read_all_years(connection);
  std::vector<engine::stats::SeasonStatLine> lines;
  auto query = connection.cached(kPlayerSql);
  query->bind(1, *player_id);
  while (query->step()) lines.push_back(read_line(*query));
  return lines;
}

std::optional<engine::stats::SeasonStatLine> load_stored_stat_line(db::Connection& connection,
                                                                   std::int64_t player_id,
                                                                   std::int64_t year,
                                                                   std::int64_t program_id) {
  auto query = connection.cached(kOneSql);
  query->bind_all(player_id, year, program_id);
  if (!query->step()) return std::nullopt;
  return read_line(*query);
}

std::vector<engine::stats::SeasonStatLine> load_stored_season_lines(
    db::Connection& connection, std::optional<std::int64_t> year,
    const std::optional<std::vector<std::int64_t>>& programs) {
  if (!year && !programs) return read_all_years(connection);
  // Reached with a year, a programs list or both; an empty programs list is still a filter and
  // matches no line.
  auto query =
      connection.cached(programs ? (year ? kProgramsYearSql : kProgramsAllYearsSql) : kYearSql);
  if (year) query->bind(1, *year);
  // The list is ?2 in both program statements, so this position holds even when no year is bound.
  if (programs) query->bind(2, Json(*programs).dump());
  std::vector<engine::stats::SeasonStatLine> lines;
  while (query->step()) lines.push_back(read_line(*query));
  if (programs && !year) by_player_program_year(lines);
  return lines;
}

std::vector<engine::stats::SeasonStatLine> load_season_stat_lines(
    db::Connection& connection, std::optional<std::int64_t> year, std::int64_t year_in_play,
    const std::optional<std::vector<std::int64_t>>& programs) {
  std::vector<engine::stats::SeasonStatLine> lines =
      load_stored_season_lines(connection, year, programs);
  if (year && *year != year_in_play) return lines;
  // Once the year in play has stored rows, the read above covers it, and adding the running lines
  // would count its games twice.
  if (player_seasons_exist(connection, year_in_play)) return lines;
  // These go after the stored lines, so a list over all years need not be in player order
  // throughout.
  for (engine::stats::SeasonStatLine& line : load_player_year_lines(connection, year_in_play))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace app::stats
