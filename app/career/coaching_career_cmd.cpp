// coaching_career: the player's head coach's whole career: graded seasons, stops, turned-down
// offers, coach-of-the-year wins, reputation, the firing rule and his ratings with unspent points.
#include "app/career/career_view_store.hpp"
#include "app/career/coach_awards_store.hpp"
#include "app/career/coach_stops.hpp"
#include "app/career/evaluations_store.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/save/rules_store.hpp"
#include "engine/career/formulas.hpp"
#include "engine/career/season_verdict.hpp"

namespace app::career {
namespace {

// The league's size and national field, which turn a season's expectation into its goal.
struct GoalScale {
  // Number of programs in the save, counted when the command runs.
  std::uint32_t n = 0;
  // Taken from the save's rules.
  std::uint32_t field = 0;
};

// The stored expectation is first turned into a goal for a league of this size, and the verdict
// then weighs the grade, finish and RPI rank against that goal. The goal itself is not sent, only
// the verdict's text.
Json season_json(const engine::career::CareerSeason& season, const GoalScale& scale) {
  const engine::career::SeasonGoal goal =
      engine::career::expected_goal(scale.n, scale.field, season.expectation);
  Json entry = season_record_json(season);
  entry["expectation"] = season.expectation;
  entry["score"] = season.score;
  entry["grade"] = season.grade;
  entry["verdict"] = engine::career::verdict_text(
      engine::career::season_verdict(season.grade, goal, season.finish, season.rpi));
  entry["security"] = season.security;
  entry["fired"] = season.fired;
  return entry;
}

Json coaching_career(OpenSave& save) {
  db::Connection& connection = save.connection;
  const save::GameRow game = save::load_game_row(connection);
  // Refuses before any career data is read when the player has no program or it has no head coach.
  const UserCoach user = require_user_coach(connection, game);
  const auto coach = find_coach(connection, user.coach_id);
  // The id was just read from the player's own program, so a missing row is a data error here, not
  // a wrong choice by the player as in coach_history.
  if (!coach) throw AppError::no_rows();

  const auto seasons = load_career_seasons(connection, user.coach_id);
  // The program can be passed as his current one without checking his role, because he was found
  // as its head coach.
  const auto stops = build_coach_stops(connection, game, user.coach_id, seasons, user.program_id);
  const engine::Rules rules = save::load_rules(connection);
  // Built once for all seasons, so past years are judged by the present number of programs and the
  // present field, not by those of their own time.
  const GoalScale scale{static_cast<std::uint32_t>(count_programs(connection)),
                        static_cast<std::uint32_t>(rules.field)};
  Json reply;
  reply["name"] = coach->name;
  Json season_list = Json::array();
  for (const auto& season : seasons) season_list.push_back(season_json(season, scale));
  reply["seasons"] = std::move(season_list);
  write_stops(reply, stops);
  Json turned_down = Json::array();
  // These are the save's declined offers, not looked up by coach, unlike the honors and ratings
  // below.
  for (const TurnedDownOffer& offer : load_turned_down(connection)) {
    Json entry;
    entry["year"] = offer.year;
    entry["program_id"] = offer.program_id;
    entry["school"] = offer.school;
    entry["prestige"] = offer.prestige;
    turned_down.push_back(std::move(entry));
  }
  reply["turned_down"] = std::move(turned_down);
  write_honors(reply, load_coach_honors(connection, user.coach_id));
  reply["reputation"] = recent_scores(connection, user.coach_id);
  reply["firing"] = rules.coach_firing;
  reply["coach"] = coach_ratings_json(load_coach_ratings(connection, user.coach_id));
  return reply;
}

// Registered without an argument reader, because the coach comes from the save and not from the
// request.
const dispatch::Command<"coaching_career"> coaching_career_cmd(coaching_career);

}  // namespace
}  // namespace app::career
