/*
 * Builds a player's game log for one year and writes its entries as JSON. load_game_log runs one
 * query over the batting lines and one over the pitching lines, both made by game_log_sql so that
 * their leading columns agree and read_game can serve either. The results meet in a map keyed by
 * day and game id, which joins the two parts of a game and sorts the log at once. The readers go
 * by column number, so a change to a column list must be matched in its reader and in the opponent
 * column passed to read_game.
 */
#include "app/profile/game_log_store.hpp"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/day_number.hpp"
#include "engine/numeric.hpp"
#include "engine/season/calendar.hpp"

namespace app::profile {
namespace {

// The game's columns both queries share (0-6), then the line's own, then the opponent's id.
std::string game_log_sql(std::string_view table, std::string_view own_columns) {
  // Home, opponent and score are judged from the program stored on the line itself, so a player
  // who has since moved still sees each game from the side he played for. Games without a score
  // are left out. The table and column texts are pasted into the SQL, so they must be fixed text;
  // player and year are bound.
  return std::string(
             "SELECT g.id, g.day, g.stage, g.home_id = x.program_id, o.school, "
             "CASE WHEN g.home_id = x.program_id THEN g.home_runs ELSE g.away_runs END, "
             "CASE WHEN g.home_id = x.program_id THEN g.away_runs ELSE g.home_runs END, ") +
         std::string(own_columns) + ", o.id FROM " + std::string(table) +
         " x JOIN games g ON g.id = x.game_id JOIN programs o ON o.id = CASE WHEN g.home_id = "
         "x.program_id THEN g.away_id ELSE g.home_id END "
         "WHERE x.player_id = ?1 AND g.year = ?2 AND g.home_runs IS NOT NULL";
}

GameLogEntry read_game(const db::Statement& row, int opponent_column) {
  GameLogEntry entry;
  entry.game_id = db::strict_int(row, 0);
  entry.day = engine::day_number(db::strict_int(row, 1));
  entry.stage = db::strict_text(row, 2);
  entry.home = db::strict_int(row, 3) != 0;
  entry.opponent = db::strict_text(row, 4);
  entry.runs_for = stats::read_count(row, 5);
  entry.runs_against = stats::read_count(row, 6);
  entry.opponent_id = db::strict_int(row, opponent_column);
  return entry;
}

GameLogBatting read_batting(const db::Statement& row) {
  GameLogBatting b;
  b.position = db::strict_text(row, 7);
  // The order here must equal the order of the selected columns from 8 on, because the loop pairs
  // them purely by position.
  std::uint32_t* counts[] = {&b.ab, &b.r,   &b.h,  &b.doubles, &b.triples,
                             &b.hr, &b.rbi, &b.bb, &b.so,      &b.sb};
  int column = 8;
  for (std::uint32_t* count : counts) *count = stats::read_count(row, column++);
  return b;
}

GameLogPitching read_pitching(const db::Statement& row) {
  GameLogPitching p;
  p.started = db::strict_int(row, 7) != 0;
  std::uint32_t* counts[] = {&p.outs, &p.h, &p.r, &p.er, &p.bb, &p.so, &p.hr, &p.pitches};
  int column = 8;
  for (std::uint32_t* count : counts) *count = stats::read_count(row, column++);
  // The eight counts fill columns 8 to 15, which puts the decision at 16; it may be NULL.
  p.decision = row.column_optional_text(16);
  return p;
}

}  // namespace

std::vector<GameLogEntry> load_game_log(db::Connection& connection, std::int64_t player_id,
                                        std::int64_t year) {
  // Built once, on the first call, and reused afterwards.
  static const std::string batting_sql =
      game_log_sql("batting_lines",
                   "x.position, x.ab, x.r, x.h, x.doubles, x.triples, x.hr, x.rbi, x.bb, "
                   "x.so, x.sb");
  static const std::string pitching_sql =
      game_log_sql("pitching_lines",
                   "x.seq = 0, x.outs, x.h, x.r, x.er, x.bb, x.so, x.hr, x.pitches, "
                   "x.decision");
  std::map<std::pair<std::int32_t, std::int64_t>, GameLogEntry> by_day_and_game;
  auto batting = connection.cached(batting_sql);
  batting->bind(1, player_id).bind(2, year);
  while (batting->step()) {
    // Seven shared columns (0-6) and eleven of the line's own (7-17) put the opponent's id at 18;
    // the pitching query has ten of its own, hence 17 there.
    GameLogEntry entry = read_game(*batting, 18);
    entry.batting = read_batting(*batting);
    by_day_and_game[{entry.day, entry.game_id}] = std::move(entry);
  }
  auto pitching = connection.cached(pitching_sql);
  pitching->bind(1, player_id).bind(2, year);
  while (pitching->step()) {
    GameLogEntry entry = read_game(*pitching, 17);
    // If the game already has a batting entry, try_emplace leaves it untouched and returns it, so
    // adding the pitching part keeps the batting. Otherwise the new entry is inserted with batting
    // empty.
    auto [found, added] = by_day_and_game.try_emplace({entry.day, entry.game_id}, std::move(entry));
    found->second.pitching = read_pitching(*pitching);
  }
  std::vector<GameLogEntry> log;
  log.reserve(by_day_and_game.size());
  for (auto& [key, entry] : by_day_and_game) log.push_back(std::move(entry));
  return log;
}

Json game_log_entry_json(const GameLogEntry& entry) {
  Json json = Json::object();
  json["game_id"] = entry.game_id;
  // Floor division keeps days before day 0 out of week 1: day 6 is week 1, day 7 is week 2, and
  // day -1 is week 0, where truncating division would have given 1.
  json["week"] = engine::floor_div<std::int64_t>(entry.day, 7) + 1;
  json["weekday"] = engine::season::weekday_name(entry.day);
  json["stage"] = entry.stage;
  json["home"] = entry.home;
  json["opponent"] = entry.opponent;
  json["opponent_id"] = entry.opponent_id;
  json["runs_for"] = entry.runs_for;
  json["runs_against"] = entry.runs_against;
  if (entry.batting) {
    const GameLogBatting& b = *entry.batting;
    json["batting"] = Json{{"position", b.position},
                           {"ab", b.ab},
                           {"r", b.r},
                           {"h", b.h},
                           {"doubles", b.doubles},
                           {"triples", b.triples},
                           {"hr", b.hr},
                           {"rbi", b.rbi},
                           {"bb", b.bb},
                           {"so", b.so},
                           {"sb", b.sb}};
  } else {
    // The key is written even without a batting line, so a reader can tell a pitching-only game by
    // its null.
    json["batting"] = nullptr;
  }
  if (entry.pitching) {
    const GameLogPitching& p = *entry.pitching;
    json["pitching"] = Json{{"started", p.started},
                            {"outs", p.outs},
                            {"h", p.h},
                            {"r", p.r},
                            {"er", p.er},
                            {"bb", p.bb},
                            {"so", p.so},
                            {"hr", p.hr},
                            {"pitches", p.pitches},
                            {"decision", or_null(p.decision)}};
  } else {
    json["pitching"] = nullptr;
  }
  return json;
}

}  // namespace app::profile
