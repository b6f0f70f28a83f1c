/*
 * Assembles a coach's stops and turns career records into the JSON that the career commands send.
 * build_coach_stops brings together the caller's graded seasons, the prestige around them and the
 * job he holds now, and leaves the grouping to the engine. The write functions add one key to an
 * object the caller owns, while the functions ending in _json return a new object that the caller
 * may extend.
 */
#include "app/career/coach_stops.hpp"

#include "app/career/optional_json.hpp"
#include "app/error.hpp"
#include "app/history/finish_field.hpp"

namespace app::career {

std::vector<engine::career::CoachStop> build_coach_stops(
    db::Connection& connection, const save::GameRow& game, std::int64_t coach_id,
    const std::vector<engine::career::CareerSeason>& seasons,
    std::optional<std::int64_t> current_program) {
  // Stays empty when no current program is given, as for an assistant in coach_history, whose
  // head_of() is empty.
  std::optional<engine::career::CurrentJob> current;
  if (current_program) {
    const ProgramName program = load_program_name(connection, *current_program);
    // His first season there, as his first grade there will count it: a job taken at a season's
    // end starts with the next one, a hire from before the league's first season with its year.
    const auto coach = find_coach(connection, coach_id);
    if (!coach) throw AppError::no_rows();
    // A stored hire year wins even when it lies ahead: hired_year 2031 in game year 2030 gives
    // 2031, and a null one gives 2030.
    const std::int64_t first = coach->hired_year.value_or(game.year);
    current = engine::career::CurrentJob{*current_program, program.school, program.prestige, first};
  }
  // The prestige is loaded by coach_id, so `seasons` must be the same coach's or the years and
  // programs will not match up.
  return engine::career::build_stops(seasons, load_stop_prestige(connection, coach_id), current);
}

void write_stops(Json& object, const std::vector<engine::career::CoachStop>& stops) {
  // Starts as an array, so a coach without stops still gets an empty list under the key.
  Json list = Json::array();
  for (const engine::career::CoachStop& stop : stops) {
    Json entry;
    entry["program_id"] = stop.program_id;
    entry["school"] = stop.school;
    entry["first"] = stop.first;
    entry["last"] = optional_json(stop.last);
    entry["w"] = stop.w;
    entry["l"] = stop.l;
    entry["titles"] = stop.titles;
    entry["omaha"] = stop.omaha;
    entry["tournaments"] = stop.tournaments;
    entry["prestige_start"] = stop.prestige_start;
    entry["prestige_end"] = stop.prestige_end;
    // Null when the stop carries no departure; otherwise the engine's text for it.
    entry["ended"] = stop.ended ? Json(engine::career::departure_text(*stop.ended)) : Json(nullptr);
    list.push_back(std::move(entry));
  }
  object["stops"] = std::move(list);
}

void write_honors(Json& object, const std::vector<CoachHonor>& honors) {
  Json list = Json::array();
  for (const CoachHonor& honor : honors) {
    Json entry;
    entry["year"] = honor.year;
    entry["program_id"] = honor.program_id;
    entry["school"] = honor.school;
    // Null stands for the national award, so a reader must not take it for missing data.
    entry["conference"] = optional_json(honor.conference);
    list.push_back(std::move(entry));
  }
  object["honors"] = std::move(list);
}

// Holds just the keys that both career views share; each adds its own, such as "fired", to the
// returned object.
Json season_record_json(const engine::career::CareerSeason& season) {
  Json entry;
  entry["year"] = season.year;
  entry["program_id"] = season.program_id;
  entry["school"] = season.school;
  entry["w"] = season.w;
  entry["l"] = season.l;
  history::write_finish_field(entry, "finish", season.finish);
  entry["rpi"] = optional_json(season.rpi);
  return entry;
}

Json coach_ratings_json(const CoachRatings& ratings) {
  Json coach;
  coach["recruiting"] = ratings.recruiting;
  coach["scouting"] = ratings.scouting;
  coach["development"] = ratings.development;
  coach["points"] = ratings.points;
  return coach;
}

}  // namespace app::career
