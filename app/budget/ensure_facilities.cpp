/*
 * Gives a save without facilities its starting state in one pass: facilities, persona, reserves
 * and boosters for each program, then coach salaries. The existence check makes repeated calls
 * harmless, and the single commit means a failure midway leaves the save to be filled by the next
 * call.
 */
#include "app/budget/ensure_facilities.hpp"

#include <vector>

#include "app/budget/booster_creation.hpp"
#include "app/budget/facility_store.hpp"
#include "app/save/game_row_store.hpp"
#include "app/world/coaches_store.hpp"
#include "app/world/league_store.hpp"
#include "engine/finance/coach_ratings.hpp"
#include "engine/finance/program_start.hpp"
#include "engine/world/world_data.hpp"

namespace app::budget {

void ensure_facilities(db::Connection& connection) {
  if (has_facilities(connection)) return;
  const save::GameRow game = save::load_game_row(connection);
  // One generator runs through all programs, so each draw depends on those before it. Changing the
  // program order or the number of draws changes the results for the same seed.
  engine::Rng rng = engine::rng_with_stream(static_cast<std::uint64_t>(game.seed),
                                            engine::kStreamFacilitiesBoosters);
  const engine::world::WorldData tables = engine::world::load_world_data();
  const std::vector<world::ProgramHome> programs = world::load_program_homes(connection);

  db::Transaction transaction(connection);
  for (const auto& program : programs) {
    const engine::finance::ProgramStart start =
        engine::finance::draw_program_start(program.prestige, game.year, rng);
    // Collected while the facilities are inserted, because the booster creation below needs the
    // full set.
    FacilityLevels levels;
    for (std::size_t i = 0; i < start.facilities.size(); ++i) {
      const auto& facility = start.facilities[i];
      insert_facility(transaction, program.id, facility.kind, facility.level, facility.opened_year);
      levels[i] = {facility.kind, facility.level};
    }
    world::set_persona_and_reserves(transaction, program.id, start.persona, start.reserves);
    for (std::int64_t i = engine::finance::starting_booster_count(program.prestige); i > 0; --i)
      generate_boosters(transaction, tables, program.id, program.prestige, program.state, levels,
                        game.year, rng);
  }
  for (const auto& coach : world::load_coach_means(connection))
    world::set_salary(transaction, coach.coach_id,
                      engine::finance::coach_salary(coach.mean, coach.head));
  // Has to follow the salary loop, which would otherwise set the player's head coach salary again.
  if (game.user_program_id) world::clear_head_salary(transaction, *game.user_program_id);
  transaction.commit();
}

}  // namespace app::budget
