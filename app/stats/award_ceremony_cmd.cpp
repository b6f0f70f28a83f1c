// award_ceremony: one season's national and conference awards, the finalists of the single
// awards and the coaches of the year, for the conference the player's program is in now (in
// Season Review after a move, the program the coach led that season).
#include "app/career/coach_awards_store.hpp"
#include "app/career/coaching_carousel_step.hpp"
#include "app/career/optional_json.hpp"
#include "app/db/rows.hpp"
#include "app/dispatch/command.hpp"
#include "app/history/view_fields.hpp"
#include "app/save/game_row_store.hpp"
#include "app/stats/award_row_json.hpp"

namespace app::stats {
namespace {

constexpr const char* kScopeFilter =
    "a.year = ?1 AND (a.conference_id IS NULL OR a.conference_id = ?2)";

Json coach_row(std::int64_t year, const career::CeremonyCoach& coach) {
  Json out;
  out["year"] = year;
  out["conference_id"] = career::optional_json(coach.conference_id);
  out["rank"] = coach.rank;
  out["coach_id"] = coach.coach_id;
  out["name"] = coach.name;
  out["program_id"] = coach.program_id;
  out["school"] = coach.school;
  out["nickname"] = coach.nickname;
  history::write_colors_field(out, {coach.primary_color, coach.secondary_color});
  out["w"] = coach.w;
  out["l"] = coach.l;
  out["rpi_rank"] = career::optional_json(coach.rpi_rank);
  out["finish"] = coach.finish;
  out["poll_rank"] = career::optional_json(coach.poll_rank);
  return out;
}

Json award_ceremony(OpenSave& save, const std::int64_t& year) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  const std::int64_t held = save::require_program(game);
  // Until the year turns, a coach who took a new job in Season Review sees the season he led.
  const std::int64_t program_id =
      career::user_season_program(connection, held, game.year).value_or(held);
  auto conference = connection.cached(
      "SELECT c.id, c.name FROM programs g JOIN conferences c ON c.id = g.conference_id "
      "WHERE g.id = ?1");
  conference->bind(1, program_id);
  if (!conference->step()) throw AppError::no_rows();
  const std::int64_t conference_id = db::strict_int(*conference, 0);
  const std::string conference_name = db::strict_text(*conference, 1);

  Json coaches = Json::array();
  for (const auto& coach : career::load_ceremony_coaches(connection, year, conference_id))
    coaches.push_back(coach_row(year, coach));

  Json reply;
  reply["coach_finalists"] = std::move(coaches);
  reply["conference_id"] = conference_id;
  reply["conference"] = conference_name;
  reply["finalists"] = write_award_rows(
      load_awards(connection, AwardTable::Finalists, {kScopeFilter, {year, conference_id}}));
  reply["awards"] = write_award_rows(
      load_awards(connection, AwardTable::Awards, {kScopeFilter, {year, conference_id}}));
  return reply;
}

const dispatch::Command<"award_ceremony"> award_ceremony_cmd(
    dispatch::argument<std::int64_t>("year"), award_ceremony);

}  // namespace
}  // namespace app::stats
