/*
 * Reads a box score in two stages. load_box_game fetches the game row with both sides' totals, and
 * load_box_lines then takes that row and a side number to add the school, the batting lines and
 * the pitching lines. Columns are read by position, so each SELECT list and the indexes below it
 * must change together.
 */
#include "app/results/box_score_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/day_number.hpp"
#include "engine/short_name.hpp"

namespace app::results {
namespace {

// Expects the last name in the column right after the first name.
std::string name_at(const db::Statement& row, int first) {
  return engine::initial_and_last(db::strict_text(row, first), db::strict_text(row, first + 1));
}

}  // namespace

// A game counts as played once home_runs is set, so the query itself leaves out unplayed ones.
std::optional<BoxGame> load_box_game(db::Connection& connection, std::int64_t game_id) {
  auto statement = connection.cached(
      "SELECT year, day, stage, away_id, home_id, away_runs, home_runs, away_hits, home_hits, "
      "away_errors, home_errors, linescore FROM games WHERE id = ?1 AND home_runs IS NOT NULL");
  statement->bind(1, game_id);
  if (!statement->step()) return std::nullopt;
  const db::Statement& row = *statement;
  BoxGame game;
  game.year = db::strict_int(row, 0);
  game.day = engine::day_number(db::strict_int(row, 1));
  game.stage = db::strict_text(row, 2);
  game.programs = {db::strict_int(row, 3), db::strict_int(row, 4)};
  // The totals lie in away, home pairs: runs in columns 5 and 6, hits in 7 and 8, errors in 9 and
  // 10. Adding the side picks the right one.
  for (int side = 0; side < 2; ++side) {
    game.runs[side] = stats::read_count(row, 5 + side);
    game.hits[side] = stats::read_count(row, 7 + side);
    game.errors[side] = stats::read_count(row, 9 + side);
  }
  game.linescore = db::strict_text(row, 11);
  return game;
}

BoxTeam load_box_lines(db::Connection& connection, std::int64_t game_id, const BoxGame& game,
                       int side, std::vector<std::uint32_t> innings) {
  BoxTeam team;
  team.program_id = game.programs[side];
  {
    auto statement = connection.cached("SELECT school, nickname FROM programs WHERE id = ?1");
    statement->bind(1, team.program_id);
    // The id comes from the game row, not from the caller, so a missing program is reported as a
    // store failure.
    if (!statement->step()) throw AppError::db("no program " + std::to_string(team.program_id));
    team.school = db::strict_text(*statement, 0);
    team.nickname = db::strict_text(*statement, 1);
  }
  team.runs = game.runs[side];
  team.hits = game.hits[side];
  team.errors = game.errors[side];
  team.innings = std::move(innings);
  {
    // `entered IS NOT NULL` is 0 for a starter and 1 for a substitute, which puts the starter
    // first in his slot even when his player id is higher.
    auto statement = connection.cached(
        "SELECT b.player_id, p.first_name, p.last_name, b.position, b.ab, b.r, b.h, b.rbi, b.bb, "
        "b.so, b.doubles, b.triples, b.hr, b.sb, b.entered FROM batting_lines b "
        "JOIN players p ON p.id = b.player_id WHERE b.game_id = ?1 AND b.program_id = ?2 "
        "ORDER BY b.slot, b.entered IS NOT NULL, b.player_id");
    statement->bind_all(game_id, team.program_id);
    while (statement->step()) {
      const db::Statement& row = *statement;
      BoxBattingLine line;
      line.player_id = db::strict_int(row, 0);
      line.name = name_at(row, 1);
      line.position = db::strict_text(row, 3);
      // Must list the fields in the order of the SELECT, since entry i takes column 4 + i: ab from
      // column 4 through sb from column 13.
      std::uint32_t* counts[] = {&line.ab, &line.r,       &line.h,       &line.rbi, &line.bb,
                                 &line.so, &line.doubles, &line.triples, &line.hr,  &line.sb};
      for (int i = 0; i < 10; ++i) *counts[i] = stats::read_count(row, 4 + i);
      line.entered = row.column_optional_text(14);
      team.batting.push_back(std::move(line));
    }
  }
  auto statement = connection.cached(
      "SELECT l.player_id, p.first_name, p.last_name, l.outs, l.h, l.r, l.er, l.bb, l.so, l.hr, "
      "l.pitches, l.decision FROM pitching_lines l JOIN players p ON p.id = l.player_id "
      "WHERE l.game_id = ?1 AND l.program_id = ?2 ORDER BY l.seq");
  statement->bind_all(game_id, team.program_id);
  while (statement->step()) {
    const db::Statement& row = *statement;
    BoxPitchingLine line;
    line.player_id = db::strict_int(row, 0);
    line.name = name_at(row, 1);
    // The same pairing as for batting, starting at column 3: outs from 3 through pitches from 10.
    std::uint32_t* counts[] = {&line.outs, &line.h,  &line.r,  &line.er,
                               &line.bb,   &line.so, &line.hr, &line.pitches};
    for (int i = 0; i < 8; ++i) *counts[i] = stats::read_count(row, 3 + i);
    line.decision = row.column_optional_text(11);
    team.pitching.push_back(std::move(line));
  }
  return team;
}

}  // namespace app::results
