/*
 * Grades the head coaches one by one and turns the results into firings, retirements and, for the
 * player, offers. Inputs common to the year are read once before any write; evaluate_coach then
 * combines them with one coach's own history, stores the row and applies its effects. Offers come
 * last because they depend on the vacancies and scores that the loop has just written.
 */
#include "app/career/evaluate_coaches_step.hpp"

#include "app/achievements/rank_classes.hpp"
#include "app/career/coaching_carousel_step.hpp"
#include "app/career/evaluations_store.hpp"
#include "app/career/job_offers_store.hpp"
#include "app/promotion/conference_invites_step.hpp"
#include "app/save/rules_store.hpp"
#include "app/season/preseason_rankings_store.hpp"
#include "app/world/coaches_store.hpp"
#include "engine/career/evaluation.hpp"

namespace app::career {
namespace {

using engine::career::Outcome;

// Everything the year's evaluations share.
struct YearInputs {
  engine::Rules rules;
  std::uint32_t n = 0;
  std::map<std::int64_t, SeasonForEvaluation> seasons;
  std::map<std::int64_t, std::int64_t> poll;
  std::map<std::int64_t, int> class_ranks;  // of Y - 1; empty when none counted
  std::map<std::int64_t, std::int64_t> expected_class_ranks;
};

YearInputs load_inputs(db::Connection& connection, std::int64_t year) {
  YearInputs season;
  season.rules = save::load_rules(connection);
  season.n = static_cast<std::uint32_t>(count_programs(connection));
  season.seasons = load_evaluation_seasons(connection, year);
  season.poll = app::season::load_preseason_ranks(connection, year);
  season.class_ranks = achievements::rank_classes(connection, year - 1);
  season.expected_class_ranks = expected_class_ranks(connection, year);
  return season;
}

template <class Map>
std::int64_t rank_or(const Map& ranks, std::int64_t program, std::int64_t fallback) {
  const auto found = ranks.find(program);
  return found == ranks.end() ? fallback : static_cast<std::int64_t>(found->second);
}

// Evaluates one coach and writes his row and its effects; returns his outcome.
Outcome evaluate_coach(db::Transaction& transaction, const save::GameRow& game,
                       const YearInputs& season, const HeadCoach& coach,
                       const SeasonForEvaluation& played) {
  db::Connection& connection = transaction.connection();
  const std::int64_t year = game.year;
  // A coach without a stored hiring year counts as hired this year, so recruiting is skipped and
  // titles count from this season.
  const std::int64_t hired_year = coach.hired_year.value_or(year);
  const std::vector<double> earlier =
      earlier_grades(connection, coach.coach_id, coach.program_id, year);

  engine::career::EvaluationInput input;
  input.year = year;
  input.n = season.n;
  input.field = static_cast<std::uint32_t>(season.rules.field);
  input.coach_firing = season.rules.coach_firing;
  input.prestige_before = played.prestige_before;
  input.hire_prestige = coach.hire_prestige.value_or(coach.prestige);
  input.hired_year = hired_year;
  // A program outside the poll leaves poll_rank untouched. The clamp at 0 matters because a
  // negative rank would wrap to a huge unsigned value.
  if (const auto poll = season.poll.find(coach.program_id); poll != season.poll.end())
    input.poll_rank = static_cast<std::uint32_t>(std::max<std::int64_t>(poll->second, 0));
  input.rpi_rank = played.rpi_rank;
  input.finish = engine::history::read_stored_finish(played.finish);
  // The ranking is of the class of year - 1, so a coach hired in 2030 is not graded in 2030 on the
  // 2029 class. With n = 120, a program missing from the ranking counts as 120th.
  if (!season.class_ranks.empty() && hired_year < year)
    input.recruiting = engine::career::recruiting_part(
        rank_or(season.class_ranks, coach.program_id, season.n),
        rank_or(season.expected_class_ranks, coach.program_id, season.n));
  input.earlier_grades = earlier;
  input.titles = recent_titles(connection, coach.program_id, year, hired_year);
  // An empty user_program_id equals no id, so a game without a player's program treats all coaches
  // as computer coaches.
  input.user_coach = game.user_program_id == coach.program_id;

  const engine::career::EvaluationResult result = engine::career::evaluate_season(input);
  // Firing takes precedence: this value stands for a fired coach, and retirement is weighed just
  // for the others.
  Outcome outcome = Outcome::Fired;
  if (!result.fired) {
    const std::int64_t debut = coach.debut.value_or(hired_year);
    const double u = input.user_coach
                         ? 0.0
                         : engine::career::retirement_draw(static_cast<std::uint64_t>(game.seed),
                                                           year, coach.coach_id);
    outcome = engine::career::season_outcome(
        false, input.user_coach, u, engine::career::retirement_chance(coach.original, year, debut));
  }
  insert_evaluation(transaction, {coach.coach_id, year, coach.program_id, result, outcome});
  if (result.points > 0) world::add_coach_points(transaction, coach.coach_id, result.points);
  // The player's coach keeps his post even when fired; his row records it, and evaluate_coaches
  // decides what follows.
  if (!input.user_coach) {
    if (outcome == Outcome::Fired) world::release_fired_coach(transaction, coach.coach_id);
    if (outcome == Outcome::Retired) world::retire_coach(transaction, coach.coach_id);
  }
  return outcome;
}

}  // namespace

void evaluate_coaches(db::Transaction& transaction, const save::GameRow& game) {
  db::Connection& connection = transaction.connection();
  const YearInputs season = load_inputs(connection, game.year);
  bool user_fired = false;
  // The list is complete before the loop starts, so releasing or retiring a coach inside it cannot
  // disturb the iteration.
  for (const HeadCoach& coach : load_head_coaches(connection)) {
    const auto played = season.seasons.find(coach.program_id);
    if (played == season.seasons.end()) continue;
    const Outcome outcome = evaluate_coach(transaction, game, season, coach, played->second);
    if (game.user_program_id == coach.program_id && outcome == Outcome::Fired) user_fired = true;
  }
  if (!game.user_program_id) return;
  const std::int64_t program = *game.user_program_id;
  // Checked after the loop, since a coach with a higher id may open the first vacancy. The
  // player's own program does not count as vacant, because he has not been released.
  if (user_fired && !programs_without_head_coach(connection).empty()) {
    make_job_offers(transaction, game, program, true);
    return;
  }
  // There is no job for him to take, so the stored outcome turns to kept and he goes on like a
  // coach who was not fired.
  if (user_fired) withdraw_firing(transaction, game.year, program);
  make_job_offers(transaction, game, program, false);
  promotion::make_conference_invites(transaction, game, program);
}

}  // namespace app::career
