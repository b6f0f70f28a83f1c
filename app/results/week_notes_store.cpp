/*
 * Reads what the week notes are made from: the programs with their schools, scores of finished
 * regular-season games, and one program's weekend games. The game lists come in day order with the
 * id as tie-break, and the streak count in week_notes_for depends on that. Games without a score
 * are filtered out in SQL, so callers need no check for them.
 */
#include "app/results/week_notes_store.hpp"

#include <string>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/day_number.hpp"

namespace app::results {

std::vector<NoteProgram> load_note_programs(db::Connection& connection) {
  auto statement =
      connection.cached("SELECT id, school, conference_id FROM programs ORDER BY school, id");
  std::vector<NoteProgram> programs;
  while (statement->step()) {
    const db::Statement& row = *statement;
    programs.push_back({db::strict_int(row, 0), db::strict_text(row, 1), db::strict_int(row, 2)});
  }
  return programs;
}

// `end_day` is exclusive: 21 returns games up to day 20, from the start of the season on.
std::vector<NoteGame> load_note_games(db::Connection& connection, std::int64_t year,
                                      std::int64_t end_day) {
  auto statement = connection.cached(
      "SELECT day, home_id, away_id, home_runs, away_runs, conference FROM games WHERE year = ?1 "
      "AND stage = 'regular' AND day < ?2 AND home_runs IS NOT NULL ORDER BY day, id");
  statement->bind_all(year, end_day);
  std::vector<NoteGame> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    games.push_back({engine::day_number(db::strict_int(row, 0)), db::strict_int(row, 1),
                     db::strict_int(row, 2), db::strict_int(row, 3), db::strict_int(row, 4),
                     db::strict_int(row, 5) != 0});
  }
  return games;
}

// Tells each game from the program's own side: the CASE expressions swap the teams when it played
// away, so `won` and the opponent need no further check by the caller.
std::vector<SeriesGame> load_weekend_games(db::Connection& connection, std::int64_t year,
                                           std::int64_t first_day, std::int64_t program) {
  // The weekend is the fifth to seventh day of the week, both ends included: a first_day of 14
  // selects days 18 to 20. The inner join gives a game only if its opponent has a row in programs.
  auto statement = connection.cached(
      "SELECT g.home_id = ?3, o.id, o.school, CASE WHEN g.home_id = ?3 THEN g.home_runs > "
      "g.away_runs ELSE g.away_runs > g.home_runs END FROM games g JOIN programs o ON o.id = "
      "CASE WHEN g.home_id = ?3 THEN g.away_id ELSE g.home_id END WHERE g.year = ?1 AND "
      "g.stage = 'regular' AND g.home_runs IS NOT NULL AND g.day BETWEEN ?2 + 4 AND ?2 + 6 AND "
      "(g.home_id = ?3 OR g.away_id = ?3) ORDER BY g.day, g.id");
  statement->bind_all(year, first_day, program);
  std::vector<SeriesGame> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    games.push_back({db::strict_int(row, 0) != 0, db::strict_int(row, 1), db::strict_text(row, 2),
                     db::strict_int(row, 3) != 0});
  }
  return games;
}

// An unknown id throws here, whereas school_of in the week notes returns an empty name.
std::string load_school(db::Connection& connection, std::int64_t program) {
  auto statement = connection.cached("SELECT school FROM programs WHERE id = ?1");
  statement->bind(1, program);
  if (!statement->step()) throw AppError::no_rows();
  return db::strict_text(*statement, 0);
}

}  // namespace app::results
