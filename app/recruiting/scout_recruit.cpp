/*
 * Files one scouting report after a run of checks, in which the first that fails decides the
 * error. Nothing is written until a coach with room has been found, and then the single row is
 * committed here.
 */
#include "app/recruiting/scout_recruit.hpp"

#include "app/error.hpp"
#include "app/recruiting/class_store.hpp"
#include "app/recruiting/kept_across_write.hpp"
#include "app/recruiting/pitching_week.hpp"
#include "app/recruiting/scouting_store.hpp"
#include "app/recruiting/staff_capacity.hpp"

namespace app::recruiting {

void scout_recruit(db::Connection& connection, std::int64_t recruit_id) {
  const auto [game, week] = require_pitching_week(connection);
  const std::int64_t program_id = save::require_program(game);
  if (!recruit_stars_in_class(connection, recruit_id, game.year))
    throw AppError::fixed("not a recruit in this class");
  // Comes before the capacity check, so asking again for a scouted recruit succeeds even when no
  // coach has a report left.
  if (has_scouting_report(connection, recruit_id, program_id)) return;
  const auto coach =
      engine::recruiting::pick_scout(scouting_capacity(connection, program_id, game.year, week));
  if (!coach) throw AppError::fixed("no scouting left this week");
  const KeptAcrossWrite kept(connection);
  db::Transaction transaction(connection);
  insert_scouting_report(transaction, {recruit_id, program_id, coach->coach_id, game.year, week});
  transaction.commit();
  // Reached only once the commit has succeeded.
  kept.keep_unchanged(connection);
}

}  // namespace app::recruiting
