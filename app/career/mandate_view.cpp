/*
 * Works out the season goal, pace and job security of the user's head coach from stored data.
 * mandate_view first rules out phases and saves without a mandate, then fills the view in
 * dependency order: the expectation feeds the goal, and expectation and RPI rank together feed the
 * pace. Two small writers turn the goal and the pace into JSON.
 */
#include "app/career/mandate_view.hpp"

#include <algorithm>

#include "app/career/career_view_store.hpp"
#include "app/career/evaluations_store.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/preseason_rankings_store.hpp"
#include "app/season/season_results_store.hpp"
#include "engine/career/formulas.hpp"
#include "engine/season/value_places.hpp"

namespace app::career {
namespace {

bool has_mandate_phase(engine::Phase phase) {
  return phase == engine::Phase::Preseason || phase == engine::Phase::RegularSeason ||
         phase == engine::Phase::Postseason;
}

std::optional<std::uint32_t> poll_rank(db::Connection& connection, std::int64_t year,
                                       std::int64_t program_id) {
  const auto ranks = season::load_preseason_ranks(connection, year);
  const auto found = ranks.find(program_id);
  if (found == ranks.end()) return std::nullopt;
  // A negative stored rank becomes 0 here, since the unsigned cast would turn it into a huge one.
  return static_cast<std::uint32_t>(std::max<std::int64_t>(found->second, 0));
}

// The program's place in the RPI order of the year's played games, once it has played.
std::optional<std::int64_t> rpi_rank(db::Connection& connection, std::int64_t year,
                                     std::int64_t program_id) {
  const season::SeasonResults results = season::load_season_results(connection, year);
  const auto record = results.records.find(program_id);
  // A program with no win or loss yet has no place. Leaving here also keeps such a program away
  // from the at() below, which throws on a missing id.
  if (record == results.records.end() || record->second.w + record->second.l <= 0)
    return std::nullopt;
  const auto places = engine::season::places_by_value(engine::season::rpi_values(results.played));
  return places.at(program_id);
}

}  // namespace

std::optional<MandateView> mandate_view(db::Connection& connection, const save::GameRow& game) {
  if (!has_mandate_phase(game.phase)) return std::nullopt;
  const auto user = find_user_coach(connection, game);
  if (!user) return std::nullopt;

  const engine::Rules rules = save::load_rules(connection);
  const auto n = static_cast<std::uint32_t>(count_programs(connection));
  const auto field = static_cast<std::uint32_t>(rules.field);
  const MandateInputs inputs = load_mandate_inputs(connection, *user);

  MandateView view;
  // Without a recorded hire prestige the current one stands in, so the formula gets the same value
  // twice.
  view.expectation = engine::career::season_expectation(
      inputs.prestige, inputs.hire_prestige.value_or(inputs.prestige),
      poll_rank(connection, game.year, user->program_id), n, field);
  view.rpi = rpi_rank(connection, game.year, user->program_id);
  // With no stored security for this coach at this program, 50 is used.
  view.security = static_cast<std::int32_t>(
      latest_security(connection, user->coach_id, user->program_id).value_or(50));
  view.goal = engine::career::expected_goal(n, field, view.expectation);
  if (view.rpi)
    view.pace = engine::career::mandate_pace(static_cast<std::uint32_t>(*view.rpi), n, field,
                                             view.expectation)
                    .first;
  view.status = engine::career::security_band(view.security);
  // t counts the seasons since the hire: hired in 2030, the 2031 season gives t = 1, so seasons is
  // 2 and grace 1, and grace is 0 from 2032 on. An unknown hire year counts as hired this season.
  const std::int64_t t = inputs.hired_year ? game.year - *inputs.hired_year : 0;
  view.seasons = t + 1;
  view.grace = std::max<std::int64_t>(2 - t, 0);
  view.firing = rules.coach_firing;
  return view;
}

void write_pace(Json& object, std::string_view key, std::optional<engine::career::Pace> pace) {
  object[std::string(key)] = pace ? Json(engine::career::pace_text(*pace)) : Json(nullptr);
}

Json season_goal_json(const engine::career::SeasonGoal& goal) {
  Json json;
  json["kind"] = engine::career::goal_kind_text(goal.kind);
  json["rpi"] = goal.rpi;
  return json;
}

}  // namespace app::career
