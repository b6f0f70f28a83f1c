/*
 * Turns vacant head jobs into offers for the player's coach and, later, into generated hires. Both
 * writers ask the database which programs have no head coach at that moment, so firings and
 * retirements must be stored before make_job_offers runs. A move by the player must likewise be
 * stored before fill_head_coach_vacancies, or his new program would still count as vacant.
 */
#include "app/career/coaching_carousel_step.hpp"

#include "app/career/evaluations_store.hpp"
#include "app/career/job_offers_store.hpp"
#include "app/promotion/conference_invites_store.hpp"
#include "app/world/coaches_store.hpp"
#include "engine/career/carousel.hpp"
#include "engine/rng.hpp"
#include "engine/world/world_data.hpp"

namespace app::career {

void make_job_offers(db::Transaction& transaction, const save::GameRow& game,
                     std::int64_t user_program, bool fired) {
  db::Connection& connection = transaction.connection();
  const auto coach = world::head_coach_id(connection, user_program);
  if (!coach) return;
  const double reach = recent_scores(connection, *coach) + 5;
  const auto vacancies = programs_without_head_coach(connection);
  for (const std::int64_t program : engine::career::offered_programs(vacancies, reach, fired))
    insert_offer(transaction, game.year, program);
}

void fill_head_coach_vacancies(db::Transaction& transaction, const save::GameRow& game) {
  decline_open_offers(transaction, game.year);
  promotion::decline_open_invites(transaction, game.year);
  const auto vacancies = programs_without_head_coach(transaction.connection());
  if (vacancies.empty()) return;
  // Loaded after the empty check, so a year without vacancies skips this work.
  const engine::world::WorldData data = engine::world::load_world_data();
  for (const engine::career::Vacancy& vacancy : vacancies) {
    engine::Rng rng = engine::derive_stream(
        static_cast<std::uint64_t>(game.seed), engine::kTagCoachHiring,
        {static_cast<std::uint64_t>(game.year), static_cast<std::uint64_t>(vacancy.program_id)});
    const auto hire = engine::career::generate_head_coach(data, vacancy.prestige, rng);
    // The season of game.year is already played, so a hire made in 2030 is entered with 2031.
    world::insert_head_coach(transaction, vacancy.program_id, hire.coach, hire.salary,
                             game.year + 1, vacancy.prestige);
  }
}

std::optional<std::int64_t> user_season_program(db::Connection& connection,
                                                std::optional<std::int64_t> user_program,
                                                std::int64_t year) {
  if (!user_program) return std::nullopt;
  const auto coach = world::head_coach_id(connection, *user_program);
  if (!coach) return user_program;
  // After a move from program 12 to 40 the coach's row of the year still names 12, so 12 is
  // returned.
  return evaluated_program(connection, *coach, year).value_or(*user_program);
}

}  // namespace app::career
