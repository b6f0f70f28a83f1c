/*
 * Holds the SQL behind schedule swaps. A slot is a list of days: check_swap_game derives it from
 * one game of the player's program, series_opponent tests whether a program meets a single
 * opponent throughout it, and exchange_programs rewrites it. Those two checks turn away played and
 * conference games, but the exchange looks at neither condition, so a caller has to run them
 * first.
 */
#include "app/swaps/swap_store.hpp"

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "engine/numeric.hpp"
#include "engine/world/data.hpp"

namespace app::swaps {

SwapPrograms load_swap_programs(db::Connection& connection, std::int64_t year,
                                std::int64_t player_program) {
  double lat = 0, lon = 0;
  {
    auto statement = connection.cached("SELECT lat, lon FROM programs WHERE id = ?1");
    statement->bind(1, player_program);
    if (!statement->step()) throw AppError::db("no program " + std::to_string(player_program));
    lat = db::strict_real(*statement, 0);
    lon = db::strict_real(*statement, 1);
  }
  // The ranking is a left join, so a program without one for the year stays in the map with rank
  // and power empty. The conference is an inner join: a program with no matching conference drops
  // out, and swap_program then reports it as missing.
  auto statement = connection.cached(
      "SELECT p.id, p.school, f.abbrev, r.rank, r.power, p.lat, p.lon FROM programs p "
      "JOIN conferences f ON f.id = p.conference_id "
      "LEFT JOIN preseason_rankings r ON r.year = ?1 AND r.program_id = p.id");
  statement->bind(1, year);
  SwapPrograms programs;
  while (statement->step()) {
    const db::Statement& row = *statement;
    SwapProgram program;
    program.program_id = db::strict_int(row, 0);
    program.school = db::strict_text(row, 1);
    program.conference = db::strict_text(row, 2);
    program.rank = row.column_optional_int(3);
    if (!row.is_null(4)) program.power = static_cast<double>(db::strict_int(row, 4)) / 10.0;
    program.miles =
        engine::world::distance_miles(lat, lon, db::strict_real(row, 5), db::strict_real(row, 6));
    programs.insert_or_assign(program.program_id, std::move(program));
  }
  return programs;
}

const SwapProgram& swap_program(const SwapPrograms& programs, std::int64_t id) {
  const auto found = programs.find(id);
  if (found == programs.end()) throw AppError::damaged("no program " + std::to_string(id));
  return found->second;
}

std::vector<std::int64_t> series_days(std::int64_t week_index) {
  return {7 * week_index + 4, 7 * week_index + 5, 7 * week_index + 6};
}

SwapGame check_swap_game(db::Connection& connection, const save::GameRow& row,
                         std::int64_t game_id) {
  if (row.phase != engine::Phase::Preseason)
    throw AppError::fixed("the schedule is set once the season starts");
  SwapGame swap;
  swap.program = save::require_program(row);
  // One query covers several refusals: a game of other programs, of another year or stage, or one
  // already played finds no row and gets the same answer. The conference flag is selected instead
  // of filtered so that it can have its own text.
  auto statement = connection.cached(
      "SELECT day, conference, home_id, away_id FROM games WHERE id = ?1 AND year = ?2 AND "
      "stage = 'regular' AND home_runs IS NULL AND (home_id = ?3 OR away_id = ?3)");
  statement->bind_all(game_id, row.year, swap.program);
  if (!statement->step()) throw AppError::fixed("that isn't one of your games");
  const std::int64_t day = db::strict_int(*statement, 0);
  if (db::strict_int(*statement, 1) != 0)
    throw AppError::fixed("conference series can't be swapped");
  const std::int64_t home = db::strict_int(*statement, 2);
  const std::int64_t away = db::strict_int(*statement, 3);
  // A day with remainder 1 modulo 7 is a slot of its own. Any other day widens to the weekend of
  // its week: day 12 has week index 1 and gives days 11, 12 and 13.
  swap.days = engine::floor_mod<std::int64_t>(day, 7) == 1
                  ? std::vector<std::int64_t>{day}
                  : series_days(engine::floor_div<std::int64_t>(day, 7));
  swap.home = home == swap.program;
  swap.opponent = swap.home ? away : home;
  return swap;
}

std::optional<std::int64_t> series_opponent(db::Connection& connection, std::int64_t year,
                                            const std::vector<std::int64_t>& days,
                                            std::int64_t program) {
  std::optional<std::int64_t> first;
  for (const std::int64_t day : days) {
    // The conference flag and the played state are selected, not filtered, so that a game failing
    // either one rules out the slot. Should a program have two games on a day, only the one with
    // the lower id is looked at.
    auto statement = connection.cached(
        "SELECT conference, home_runs IS NULL, CASE WHEN home_id = ?3 THEN away_id ELSE home_id "
        "END FROM games WHERE year = ?1 AND stage = 'regular' AND day = ?2 AND "
        "(home_id = ?3 OR away_id = ?3) ORDER BY id LIMIT 1");
    statement->bind_all(year, day, program);
    if (!statement->step()) return std::nullopt;
    const bool conference = db::strict_int(*statement, 0) != 0;
    const bool unplayed = db::strict_int(*statement, 1) != 0;
    const std::int64_t other = db::strict_int(*statement, 2);
    // On the first day there is no opponent to compare with yet; from then on a different one ends
    // the search. An empty list of days skips the loop and also gives none.
    if (conference || !unplayed || (first && other != *first)) return std::nullopt;
    first = first.value_or(other);
  }
  return first;
}

std::vector<CandidateGame> load_candidate_games(db::Connection& connection, std::int64_t year,
                                                std::int64_t day) {
  auto statement = connection.cached(
      "SELECT home_id, away_id FROM games WHERE year = ?1 AND day = ?2 AND stage = 'regular' AND "
      "conference = 0 AND home_runs IS NULL ORDER BY id");
  statement->bind_all(year, day);
  std::vector<CandidateGame> games;
  while (auto pair = db::next_id_pair_row(*statement)) games.push_back({pair->first, pair->second});
  return games;
}

void exchange_programs(db::Transaction& transaction, std::int64_t year,
                       const std::vector<std::int64_t>& days, std::int64_t a, std::int64_t b) {
  for (const std::int64_t day : days) {
    // Both directions have to happen in one UPDATE, whose CASE expressions see the row as it was.
    // Two updates in turn, a to b and then b to a, would leave a in both places. Where a and b
    // play each other, they trade home and away.
    auto statement = transaction.connection().cached(
        "UPDATE games SET "
        "home_id = CASE home_id WHEN ?3 THEN ?4 WHEN ?4 THEN ?3 ELSE home_id END, "
        "away_id = CASE away_id WHEN ?3 THEN ?4 WHEN ?4 THEN ?3 ELSE away_id END "
        "WHERE year = ?1 AND day = ?2 AND stage = 'regular' AND "
        "(home_id IN (?3, ?4) OR away_id IN (?3, ?4))");
    statement->bind_all(year, day, a, b);
    statement->step();
  }
}

}  // namespace app::swaps
