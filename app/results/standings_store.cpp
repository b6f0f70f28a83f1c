#include "app/results/standings_store.hpp"

#include "app/db/rows.hpp"
#include "app/stats/stat_columns.hpp"
#include "engine/day_number.hpp"

namespace app::results {

std::vector<PlayedGame> load_played_games(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT home_id, away_id, home_runs, away_runs, day, stage = 'regular' FROM games "
      "WHERE year = ?1 AND home_runs IS NOT NULL ORDER BY day, id");
  statement->bind(1, year);
  std::vector<PlayedGame> games;
  while (statement->step()) {
    const db::Statement& row = *statement;
    games.push_back({db::strict_int(row, 0), db::strict_int(row, 1), stats::read_count(row, 2),
                     stats::read_count(row, 3), engine::day_number(db::strict_int(row, 4)),
                     db::strict_int(row, 5) != 0});
  }
  return games;
}

std::unordered_map<std::int64_t, std::uint32_t> load_conference_remaining(
    db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT home_id, away_id FROM games WHERE year = ?1 AND stage = 'regular' AND "
      "conference != 0 AND home_runs IS NULL");
  statement->bind(1, year);
  std::unordered_map<std::int64_t, std::uint32_t> remaining;
  while (auto pair = db::next_id_pair_row(*statement)) {
    ++remaining[pair->first];
    ++remaining[pair->second];
  }
  return remaining;
}

bool regular_season_running(db::Connection& connection, std::int64_t year) {
  auto statement = connection.cached(
      "SELECT EXISTS(SELECT 1 FROM games WHERE year = ?1 AND stage = 'regular' AND "
      "home_runs IS NULL)");
  statement->bind(1, year);
  statement->step();
  return db::strict_int(*statement, 0) != 0;
}

std::vector<ConferenceInfo> load_standings_conferences(db::Connection& connection) {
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
  auto statement = connection.cached(
      "SELECT p.id, p.school, COALESCE(s.conference_id, p.conference_id) FROM programs p "
      "LEFT JOIN seasons s ON s.program_id = p.id AND s.year = ?1 ORDER BY p.id");
  statement->bind(1, year);
  std::vector<ProgramEntry> programs;
  while (statement->step()) {
    const db::Statement& row = *statement;
    programs.push_back({db::strict_int(row, 0), db::strict_text(row, 1), db::strict_int(row, 2)});
  }
  return programs;
}

}  // namespace app::results
