/*
 * Reads games joined with their programs into plain rows for display, either one program's whole
 * year or one regular-season week of the league. Each loader binds its cached statement, steps
 * through it and reads the columns by position, so the order of a SELECT list and the indexes in
 * its loader must change together. Both statements share the rivalry test, which needs the games
 * table under the alias g.
 */
#include "app/season/schedule_store.hpp"

#include <algorithm>

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"
#include "engine/season/calendar.hpp"

namespace app::season {
namespace {

// Whether the game's two programs form a rivalry (program_a is the smaller id).
constexpr std::string_view kRival =
    "EXISTS(SELECT 1 FROM rivalries WHERE program_a = MIN(g.home_id, g.away_id)"
    " AND program_b = MAX(g.home_id, g.away_id))";

// ?1 is the program and ?2 the year. The CASE expressions turn the game to the program's side: if
// 5 hosts 9 and wins 3 to 2, program 9 gets opponent 5, runs_for 2 and runs_against 3.
const std::string kTeamSchedule =
    "SELECT g.id, g.day, g.stage, g.conference, g.home_id = ?1, o.id, o.school,"
    " CASE WHEN g.home_id = ?1 THEN g.home_runs ELSE g.away_runs END AS runs_for,"
    " CASE WHEN g.home_id = ?1 THEN g.away_runs ELSE g.home_runs END AS runs_against,"
    " g.managed, " +
    std::string(kRival) +
    " FROM games g JOIN programs o ON o.id = CASE WHEN g.home_id = ?1 THEN g.away_id ELSE"
    " g.home_id END WHERE g.year = ?2 AND (g.home_id = ?1 OR g.away_id = ?1) ORDER BY g.day, g.id";

// The day range is half open: ?2 is the first day taken and ?3 the first one left out, so
// neighbouring weeks share no game.
const std::string kNationalGames =
    "SELECT g.id, g.day, g.home_id, h.school, g.away_id, a.school, g.home_runs, g.away_runs,"
    " g.home_hits, g.away_hits, g.home_errors, g.away_errors, g.conference, " +
    std::string(kRival) +
    " FROM games g JOIN programs h ON h.id = g.home_id JOIN programs a ON a.id = g.away_id"
    " WHERE g.year = ?1 AND g.stage = 'regular' AND g.day >= ?2 AND g.day < ?3"
    " ORDER BY g.day, g.id";

// NULL is tested first, so only a stored value reaches read_count and its check.
std::optional<std::uint32_t> count_of(const db::Statement& row, int column) {
  if (row.is_null(column)) return std::nullopt;
  return stats::read_count(row, column);
}

}  // namespace

std::vector<ScheduleRow> load_team_schedule(db::Connection& connection, std::int64_t program,
                                            std::int64_t year) {
  auto statement = connection.cached(kTeamSchedule);
  statement->bind_all(program, year);
  std::vector<ScheduleRow> rows;
  while (statement->step()) {
    ScheduleRow row;
    row.id = db::strict_int(*statement, 0);
    row.day = engine::day_number(db::strict_int(*statement, 1));
    // Day 13 gives 1 + 1 = week 2. Floor division keeps days before 0 out of week 1: day -1 gives
    // -1 + 1 = week 0, where plain division would give 1.
    row.week = engine::floor_div<std::int32_t>(row.day, 7) + 1;
    row.weekday = std::string(engine::season::weekday_name(row.day));
    row.stage = db::strict_text(*statement, 2);
    row.conference = db::strict_int(*statement, 3) != 0;
    row.home = db::strict_int(*statement, 4) != 0;
    row.opponent_id = db::strict_int(*statement, 5);
    row.opponent = db::strict_text(*statement, 6);
    row.runs_for = count_of(*statement, 7);
    row.runs_against = count_of(*statement, 8);
    row.managed = db::strict_int(*statement, 9) != 0;
    row.rival = db::strict_int(*statement, 10) != 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<NationalGame> load_national_games(db::Connection& connection, std::int64_t year,
                                              std::int32_t week) {
  auto statement = connection.cached(kNationalGames);
  // Week 3 binds 14 and 21, that is days 14 to 20. The 64-bit factor keeps the product from
  // overflowing for a large week.
  statement->bind_all(year, std::int64_t{7} * week - 7, std::int64_t{7} * week);
  std::vector<NationalGame> games;
  while (statement->step()) {
    NationalGame game;
    game.id = db::strict_int(*statement, 0);
    game.day = engine::day_number(db::strict_int(*statement, 1));
    game.home_id = db::strict_int(*statement, 2);
    game.home = db::strict_text(*statement, 3);
    game.away_id = db::strict_int(*statement, 4);
    game.away = db::strict_text(*statement, 5);
    game.home_runs = count_of(*statement, 6);
    game.away_runs = count_of(*statement, 7);
    game.home_hits = count_of(*statement, 8);
    game.away_hits = count_of(*statement, 9);
    game.home_errors = count_of(*statement, 10);
    game.away_errors = count_of(*statement, 11);
    game.conference = db::strict_int(*statement, 12) != 0;
    game.rival = db::strict_int(*statement, 13) != 0;
    games.push_back(std::move(game));
  }
  return games;
}

}  // namespace app::season
