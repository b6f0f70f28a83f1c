#include "app/save/pennant_tenures.hpp"

#include <limits>
#include <optional>
#include <utility>

#include "app/career/career_view_store.hpp"
#include "app/db/rows.hpp"
#include "app/db/schema_facts.hpp"
#include "app/world/coaches_store.hpp"
#include "engine/career/coach_stops.hpp"

namespace app::save {
namespace {

constexpr std::int64_t kEver = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNow = std::numeric_limits<std::int64_t>::max();

// His graded seasons, newest first, as the stops are built from them.
std::vector<engine::career::CareerSeason> graded_seasons(db::Connection& connection,
                                                         std::int64_t coach) {
  auto statement = connection.prepare(
      "SELECT year, program_id, outcome FROM evaluations WHERE coach_id = ?1 ORDER BY year DESC");
  statement.bind(1, coach);
  std::vector<engine::career::CareerSeason> seasons;
  while (statement.step()) {
    const std::string outcome = db::strict_text(statement, 2);
    // Only what the stops are cut by: the rest of the season is not read here.
    engine::career::CareerSeason season;
    season.year = db::strict_int(statement, 0);
    season.program_id = db::strict_int(statement, 1);
    season.fired = outcome == "fired";
    season.retired = outcome == "retired";
    seasons.push_back(std::move(season));
  }
  return seasons;
}

}  // namespace

std::vector<Tenure> player_tenures(db::Connection& connection, std::int64_t user_program) {
  const std::vector<Tenure> always{{user_program, kEver, kNow}};
  // Hire years and evaluations came with the same schema version.
  if (!db::column_exists(connection, "coaches", "hired_year")) return always;
  const auto coach_id = world::head_coach_id(connection, user_program);
  const auto coach = coach_id ? career::find_coach(connection, *coach_id) : std::nullopt;
  if (!coach) return always;
  // A hire from before hire years were kept leaves the column empty: he has led it all along.
  const engine::career::CurrentJob current{.program_id = user_program,
                                           .first = coach->hired_year.value_or(kEver)};
  const auto stops =
      engine::career::build_stops(graded_seasons(connection, *coach_id), {}, current);
  std::vector<Tenure> tenures;
  for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop)
    tenures.push_back({stop->program_id, stop->first, stop->last.value_or(kNow)});
  return tenures;
}

}  // namespace app::save
