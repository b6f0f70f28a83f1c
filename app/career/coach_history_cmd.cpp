// coach_history: any coach's career: where he is now and in which post, his graded seasons, his
// stops and his coach-of-the-year wins.
#include "app/career/career_view_store.hpp"
#include "app/career/coach_awards_store.hpp"
#include "app/career/coach_stops.hpp"
#include "app/career/optional_json.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"

namespace app::career {
namespace {

Json coach_history(OpenSave& save, const std::int64_t& coach_id) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  const auto coach = find_coach(connection, coach_id);
  if (!coach) throw AppError::fixed("no such coach");

  const auto seasons = load_career_seasons(connection, coach_id);
  const auto stops = build_coach_stops(connection, game, coach_id, seasons, coach->head_of());
  const auto user = find_user_coach(connection, game);

  Json reply;
  reply["name"] = coach->name;
  reply["yours"] = user && user->coach_id == coach_id;
  reply["retired"] = coach->retired;
  reply["program_id"] = optional_json(coach->program_id);
  reply["school"] = coach->program_id
                        ? Json(load_program_name(connection, *coach->program_id).school)
                        : Json(nullptr);
  // The school alone would read as his job even when he only sits on its staff.
  reply["role"] = coach->program_id ? Json(coach->head ? "head" : "assistant") : Json(nullptr);
  Json season_list = Json::array();
  for (const auto& season : seasons) {
    Json entry = season_record_json(season);
    entry["fired"] = season.fired;
    season_list.push_back(std::move(entry));
  }
  reply["seasons"] = std::move(season_list);
  write_stops(reply, stops);
  write_honors(reply, load_coach_honors(connection, coach_id));
  return reply;
}

const dispatch::Command<"coach_history"> coach_history_cmd(
    dispatch::argument<std::int64_t>("coachId"), coach_history);

}  // namespace
}  // namespace app::career
