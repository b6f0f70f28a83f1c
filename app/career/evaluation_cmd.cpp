// evaluation: the Season Review of the player's head coach: his grade with the figures behind
// it, the verdict, his security, the job offers and invitations of the year and the carousel.
#include "app/career/career_view_store.hpp"
#include "app/career/coach_stops.hpp"
#include "app/career/evaluation_store.hpp"
#include "app/career/evaluations_store.hpp"
#include "app/career/invites_view.hpp"
#include "app/career/mandate_view.hpp"
#include "app/career/optional_json.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/history/finish_field.hpp"
#include "app/save/rules_store.hpp"
#include "engine/career/formulas.hpp"
#include "engine/career/season_verdict.hpp"

namespace app::career {
namespace {

using engine::career::departure_text;

// Keeps the order given, which load_job_offers has already set by prestige.
Json offers_json(const std::vector<OfferEntry>& offers) {
  Json list = Json::array();
  for (const OfferEntry& offer : offers) {
    Json entry;
    entry["program_id"] = offer.program_id;
    entry["school"] = offer.school;
    entry["nickname"] = offer.nickname;
    entry["conference"] = offer.conference;
    entry["prestige"] = offer.prestige;
    entry["team_ovr"] = offer.team_ovr;
    entry["w"] = offer.w;
    entry["l"] = offer.l;
    history::write_finish_field(entry, "finish", offer.finish);
    entry["opened"] = departure_text(offer.opened);
    entry["status"] = offer.status;
    list.push_back(std::move(entry));
  }
  return list;
}

Json carousel_json(const std::vector<CarouselEntry>& carousel) {
  Json list = Json::array();
  for (const CarouselEntry& change : carousel) {
    Json entry;
    entry["program_id"] = change.program_id;
    entry["school"] = change.school;
    entry["prestige"] = change.prestige;
    entry["coach_id"] = change.coach_id;
    entry["coach"] = change.coach;
    entry["seasons"] = change.seasons;
    entry["departure"] = departure_text(change.departure);
    entry["yours"] = change.yours;
    list.push_back(std::move(entry));
  }
  return list;
}

// Reads the evaluation stored on entering Season Review instead of grading again, then gathers
// what surrounds it. Two program ids run through the method: evaluated, where the grade was
// earned, and user.program_id, where the coach is now. They differ once he has taken an offer, so
// each query must get the right one.
Json evaluation(OpenSave& save) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  if (game.phase != engine::Phase::PostseasonWrap)
    throw AppError::fixed("evaluations come with Season Review");
  const UserCoach user = require_user_coach(connection, game);
  const engine::Rules rules = save::load_rules(connection);
  const auto n = static_cast<std::uint32_t>(count_programs(connection));
  const auto record = find_evaluation(connection, user.coach_id, game.year);
  // A coach can lack a row even in this phase: evaluate_coaches skips a head coach whose program
  // has no season row of the year.
  if (!record) throw AppError::fixed("no evaluation this season");
  const std::int64_t evaluated = record->program_id;
  const EvaluatedSeason season = load_evaluated_season(connection, evaluated, game.year);
  // Asks at the evaluated program; after a move, the new one would lack this year's grade.
  const RecentGrades recent = load_recent_grades(connection, user.coach_id, evaluated, game.year);
  // Holds the new school's name once he has moved, and stays empty while both ids agree.
  const std::optional<std::string> moved_to =
      user.program_id != evaluated
          ? std::optional(load_program_name(connection, user.program_id).school)
          : std::nullopt;

  Json reply;
  reply["year"] = game.year;
  reply["school"] = season.school;
  reply["expectation"] = record->expectation;
  reply["score"] = record->score;
  // The goal is not stored; it is worked out again from the stored expectation, the number of
  // programs and rules.field.
  const engine::career::SeasonGoal goal = engine::career::expected_goal(
      n, static_cast<std::uint32_t>(rules.field), record->expectation);
  reply["goal"] = season_goal_json(goal);
  reply["rpi"] = optional_json(season.rpi_rank);
  history::write_finish_field(reply, "finish", season.finish);
  reply["w"] = season.w;
  reply["l"] = season.l;
  reply["class_rank"] = optional_json(record->class_rank);
  reply["expected_class_rank"] = optional_json(record->expected_class_rank);
  reply["recruiting"] = optional_json(record->recruiting);
  reply["grade"] = record->grade;
  // Not stored either: the verdict is worked out from the grade, the goal, the finish and the RPI
  // rank, so the goal must be known first.
  reply["verdict"] = engine::career::verdict_text(
      engine::career::season_verdict(record->grade, goal, season.finish, season.rpi_rank));
  reply["grades"] = recent.grades;
  // This comes from the preceding evaluation at the program and security from this year's, so the
  // pair shows the change.
  reply["security_before"] = recent.security_before;
  reply["security"] = record->security;
  reply["status"] = engine::career::security_text(engine::career::security_band(record->security));
  reply["seasons"] = record->seasons;
  // False after a withdrawn firing too, because withdraw_firing rewrites the stored outcome to
  // kept.
  reply["fired"] = record->fired;
  reply["firing"] = rules.coach_firing;
  reply["moved_to"] = optional_json(moved_to);
  reply["offers"] = offers_json(load_job_offers(connection, game.year));
  reply["invites"] = invites_view_json(load_invites_view(connection, game, evaluated));
  // Takes the current program, unlike the invitations above: comparing it with the evaluated one
  // is how load_carousel finds that the player left.
  reply["carousel"] =
      carousel_json(load_carousel(connection, game.year, user.coach_id, user.program_id));
  reply["points"] = record->points;
  reply["coach"] = coach_ratings_json(load_coach_ratings(connection, user.coach_id));
  return reply;
}

const dispatch::Command<"evaluation"> evaluation_cmd(evaluation);

}  // namespace
}  // namespace app::career
