/*
 * Reads fielding lines from up to two places and groups them by player. The first query takes the
 * stored rows that match the filter. If the filter reaches the year in play and that year has no
 * player seasons yet, a second read adds its sums, from the running rows or from box lines.
 * fielding_lines_of then turns all rows into lines and applies the league context of each year
 * that has one.
 */
#include "app/stats/fielding_lines_store.hpp"

#include <string>

#include "app/stats/league_totals_store.hpp"
#include "app/stats/player_year_lines_store.hpp"
#include "app/stats/program_games.hpp"

namespace app::stats {
namespace {

// This query and in_play_sql both feed read_fielding_rows, so their columns must keep the same
// order.
constexpr const char* kStoredColumns =
    "SELECT position, player_id, year, program_id, g, pa, outs, po, a, e, oaa, fld, rng, arm, "
    "frm FROM player_fielding ";
constexpr const char* kStoredOrder = " ORDER BY year, g DESC, position";

// One text per filter shape, so each can use its index.
std::string stored_sql(const FieldingFilter& filter) {
  std::string where;
  auto add = [&](const char* condition) {
    where += where.empty() ? "WHERE " : " AND ";
    where += condition;
  };
  // The numbers stay fixed whatever the filter holds: program_year gives "WHERE program_id = ?2
  // AND year = ?3", and all() gives no WHERE. in_play_sql numbers its parameters differently, with
  // the year as ?1.
  if (filter.player_id) add("player_id = ?1");
  if (filter.program_id) add("program_id = ?2");
  if (filter.year) add("year = ?3");
  return std::string(kStoredColumns) + where + kStoredOrder;
}

// The year in play's box lines of one player or one program (the whole year reads its running
// sums); a program's lines come only from its own games, which the games' home and away indexes
// find.
std::string in_play_sql(const FieldingFilter& filter) {
  std::string sql =
      "SELECT b.position, b.player_id, ?1, b.program_id, COUNT(*), SUM(b.pa), SUM(b.fo), "
      "SUM(b.po), SUM(b.a), SUM(b.e), SUM(b.oaa), SUM(b.fld), SUM(b.rng), SUM(b.arm), "
      "SUM(b.frm) FROM ";
  if (filter.program_id)
    sql +=
        "batting_lines b WHERE b.program_id = ?3 AND b.game_id IN " + program_games_subquery(3, 1);
  else
    sql += "games g JOIN batting_lines b ON b.game_id = g.id WHERE g.year = ?1";
  // Both branches above end inside a WHERE, so further conditions can simply be added with AND.
  sql += " AND b.position <> ''";
  if (filter.player_id) sql += " AND b.player_id = ?2";
  return sql + " GROUP BY b.player_id, b.program_id, b.position ORDER BY COUNT(*) DESC, b.position";
}

}  // namespace

FieldingByPlayer load_fielding_lines(db::Connection& connection, const FieldingFilter& filter,
                                     std::int64_t year_in_play, const ContextsByYear& contexts) {
  std::vector<FieldingRow> rows;
  {
    auto query = connection.cached(stored_sql(filter));
    // Only the parameters of the conditions in the text exist.
    if (filter.player_id) query->bind(1, *filter.player_id);
    if (filter.program_id) query->bind(2, *filter.program_id);
    if (filter.year) query->bind(3, *filter.year);
    rows = read_fielding_rows(*query);
  }
  // With 2025 in play, a filter on 2024 stops at the stored rows, while a filter without a year
  // goes on.
  const bool covers_in_play = !filter.year || *filter.year == year_in_play;
  // Without this check a closed year would count twice, once stored and once summed.
  if (covers_in_play && !player_seasons_exist(connection, year_in_play)) {
    std::vector<FieldingRow> in_play;
    // The filter names a year or nothing at all, so the running sums already hold the answer and
    // no box lines are read.
    if (!filter.player_id && !filter.program_id) {
      in_play = load_player_year_fielding(connection, year_in_play);
    } else {
      auto query = connection.cached(in_play_sql(filter));
      query->bind(1, year_in_play);
      if (filter.player_id) query->bind(2, *filter.player_id);
      if (filter.program_id) query->bind(3, *filter.program_id);
      in_play = read_fielding_rows(*query);
    }
    rows.insert(rows.end(), in_play.begin(), in_play.end());
  }
  return fielding_lines_of(rows, contexts);
}

FieldingByPlayer fielding_lines_of(const std::vector<FieldingRow>& rows,
                                   const ContextsByYear& contexts) {
  FieldingByPlayer lines;
  for (const FieldingRow& row : rows) {
    // row.fielding() puts the raw values into the line before apply_league_rates is given it.
    engine::stats::FieldingLine line{
        row.year, row.program_id, row.position, row.g,   row.pa,  row.outs, row.po,        row.a,
        row.e,    row.oaa,        row.fld,      row.rng, row.arm, row.frm,  row.fielding()};
    if (auto context = contexts.find(row.year); context != contexts.end())
      engine::stats::apply_league_rates(line, context->second);
    // The entry is made with a player's first row, so players without lines are absent and callers
    // have to look them up with find.
    lines[row.player_id].push_back(line);
  }
  return lines;
}

}  // namespace app::stats
