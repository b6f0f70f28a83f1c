/*
 * Loads the game row and the week, then throws unless both pass, so callers can use the returned
 * week without checking its range.
 */
#include "app/recruiting/pitching_week.hpp"

#include "app/error.hpp"

namespace app::recruiting {

PitchingWeek require_pitching_week(db::Connection& connection) {
  PitchingWeek current{save::load_game_row(connection), save::load_recruiting_week(connection)};
  if (current.game.phase != engine::Phase::Recruiting || current.week < 1 || current.week > 4)
    throw AppError::fixed("recruiting weeks are over");
  return current;
}

}  // namespace app::recruiting
