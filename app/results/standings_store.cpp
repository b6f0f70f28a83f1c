/*
 * Reads games, conferences and programs from the database into plain structs. Each loader steps
 * through one cached statement and converts its columns by position, so the column numbers must
 * change together with the SELECT list. The ORDER BY clauses matter to callers, which rely on
 * games by day and programs by id.
 */
#include "app/results/standings_store.hpp"

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/day_number.hpp"
#include "engine/history/finish.hpp"

namespace app::results {

std::vector<YearGame> load_year_games(db::Connection& connection, std::int64_t year) {
  // A game counts as played when its home_runs is not null.
  auto statement = connection.cached(
      "SELECT home_id, away_id, home_runs IS NOT NULL, home_runs, away_runs, day, "
      "stage = 'regular', conference, id FROM games WHERE year = ?1 ORDER BY day, id");
  statement->bind(1, year);
  std::vector<YearGame> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    YearGame game;
    game.home_id = db::strict_int(row, 0);
    game.away_id = db::strict_int(row, 1);
    game.played = db::strict_int(row, 2) != 0;
    // The run columns are read only for played games; the others keep the struct's zeros.
    if (game.played) {
      game.home_runs = stats::read_count(row, 3);
      game.away_runs = stats::read_count(row, 4);
    }
    game.day = engine::day_number(db::strict_int(row, 5));
    game.regular = db::strict_int(row, 6) != 0;
    game.conference = db::strict_int(row, 7) != 0;
    game.id = db::strict_int(row, 8);
    games.push_back(game);
  }
  return games;
}

std::vector<ConferenceInfo> load_standings_conferences(db::Connection& connection) {
  // `tier IS NULL` is 0 for a tiered conference and 1 for the rest, which puts the tiered ones
  // first.
  auto statement = connection.cached(
      "SELECT id, name, abbrev, tier FROM conferences ORDER BY tier IS NULL, tier, name");
  std::vector<ConferenceInfo> conferences;
  while (statement->step()) {
    const db::Statement& row = *statement;
    ConferenceInfo info{db::strict_int(row, 0), db::strict_text(row, 1), db::strict_text(row, 2),
                        std::nullopt};
    if (!row.is_null(3)) info.tier = stats::read_count(row, 3);
    conferences.push_back(std::move(info));
  }
  return conferences;
}

std::vector<ProgramEntry> load_program_conferences(db::Connection& connection, std::int64_t year) {
  // The year is tested in the join condition and not in a WHERE clause, so a program without a
  // season row for that year is still returned, with its current conference and a null place and
  // finish.
  auto statement = connection.cached(
      "SELECT p.id, p.school, COALESCE(s.conference_id, p.conference_id), s.conf_rank, s.finish "
      "FROM programs p "
      "LEFT JOIN seasons s ON s.program_id = p.id AND s.year = ?1 ORDER BY p.id");
  statement->bind(1, year);
  std::vector<ProgramEntry> programs;
  while (statement->step()) {
    const db::Statement& row = *statement;
    ProgramEntry entry{db::strict_int(row, 0), db::strict_text(row, 1), db::strict_int(row, 2),
                       std::nullopt, std::nullopt};
    // A null or 0 place leaves conf_rank empty, so build_standings doesn't count it as stored.
    if (!row.is_null(3))
      if (const std::uint32_t place = stats::read_count(row, 3); place > 0) entry.conf_rank = place;
    if (!row.is_null(4))
      entry.finish = engine::history::finish_text(
          engine::history::read_stored_finish(db::strict_text(row, 4)));
    programs.push_back(std::move(entry));
  }
  return programs;
}

}  // namespace app::results
