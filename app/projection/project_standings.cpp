/*
 * Gathers what the engine needs to project a season and maps its answer back to program ids.
 * Programs become positions in a vector, games refer to teams by those positions, and the cut-off
 * decides which games enter with a result. The rules are checked first, then teams are loaded
 * before games, since the games need the positions.
 */
#include "app/projection/project_standings.hpp"

#include <vector>

#include "app/db/rows.hpp"
#include "app/error.hpp"
#include "app/platform/parallel.hpp"
#include "app/projection/regular_games.hpp"
#include "app/save/rules_store.hpp"

namespace app::projection {
namespace {

using engine::projection::ProjectedResult;
using engine::projection::ProjectionGame;
using engine::projection::ProjectionTeam;

// Used both for a program with strengths but no programs row and for a game whose program has no
// strengths.
constexpr const char* kNoRoster = "no roster";

// The strengths' programs in ascending id with their conferences and team strengths, and each
// program's position.
std::vector<ProjectionTeam> load_teams(db::Connection& connection, const StrengthsMap& strengths,
                                       std::map<std::int64_t, std::uint32_t>& positions) {
  auto statement = connection.cached("SELECT id, conference_id FROM programs");
  std::map<std::int64_t, std::int64_t> conferences;
  while (const auto row = db::next_id_pair_row(*statement)) conferences[row->first] = row->second;
  // Strengths are walked in ascending id, so programs 4, 9 and 15 get positions 0, 1 and 2. The
  // position is taken before the push, while the vector's size is still the index the team will
  // have.
  std::vector<ProjectionTeam> teams;
  for (const auto& [program, units] : strengths) {
    const auto conference = conferences.find(program);
    if (conference == conferences.end()) throw AppError::fixed(kNoRoster);
    positions.emplace_hint(positions.end(), program, static_cast<std::uint32_t>(teams.size()));
    teams.push_back({program, conference->second, engine::projection::team_strength(units)});
  }
  return teams;
}

// Throws instead of skipping the game: a schedule with a missing team would give its opponents too
// few games.
std::uint32_t position_of(const std::map<std::int64_t, std::uint32_t>& positions,
                          std::int64_t program) {
  const auto found = positions.find(program);
  if (found == positions.end()) throw AppError::fixed(kNoRoster);
  return found->second;
}

std::vector<ProjectionGame> load_games(db::Connection& connection, std::int64_t year,
                                       const std::map<std::int64_t, std::uint32_t>& positions,
                                       std::optional<std::int32_t> cutoff) {
  const auto regular = kept_regular_games(connection, year);
  std::vector<ProjectionGame> games;
  games.reserve(regular->size());
  for (const RegularGame& row : *regular) {
    ProjectionGame game;
    game.home = position_of(positions, row.home_id);
    game.away = position_of(positions, row.away_id);
    game.conference = row.conference;
    // Both scores are needed for a result. With a cut-off of 12, a scored game of day 11 keeps its
    // result, while one of day 12 enters without one, as an unplayed game does. The opening
    // cut-off is the lowest day there is, so no game is below it.
    const bool scored = row.home_runs && row.away_runs;
    const bool played = scored && (!cutoff || row.day < *cutoff);
    if (played)
      game.result =
          *row.home_runs > *row.away_runs ? ProjectedResult::HomeWon : ProjectedResult::AwayWon;
    games.push_back(game);
  }
  return games;
}

}  // namespace

ProjectionMap project_standings(db::Connection& connection, const save::GameRow& game,
                                const StrengthsMap& strengths, std::optional<std::int32_t> cutoff) {
  const engine::Rules rules = save::load_rules(connection);
  if (rules.field != 8 && rules.field != 16 && rules.field != 32 && rules.field != 64)
    throw AppError::damaged("league rules: a field of " + std::to_string(rules.field) +
                            " isn't supported");
  std::map<std::int64_t, std::uint32_t> positions;
  const std::vector<ProjectionTeam> teams = load_teams(connection, strengths, positions);
  const std::vector<ProjectionGame> games = load_games(connection, game.year, positions, cutoff);
  // The seed and year are cast to unsigned; a negative seed wraps around in a defined way, so the
  // same save passes the same number each time.
  const auto projections = engine::projection::project_season(
      teams, games, rules, static_cast<std::uint64_t>(game.seed),
      static_cast<std::uint64_t>(game.year), platform::run_parallel);
  ProjectionMap result;
  // Relies on projections coming back in the order of `teams`. That order is ascending by id, so
  // the hint at the end is the right place for each insert.
  for (std::size_t k = 0; k < teams.size(); ++k)
    result.emplace_hint(result.end(), teams[k].program_id, projections[k]);
  return result;
}

}  // namespace app::projection
