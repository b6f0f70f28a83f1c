#include "app/gameday/pregame_sides.hpp"

#include "app/error.hpp"
#include "app/gameday/game_day_texts.hpp"
#include "app/gameday/game_sides.hpp"
#include "app/gameday/live_replay.hpp"
#include "engine/day_number.hpp"

namespace app::gameday {

PregameSides pregame_sides(db::Connection& connection, const save::GameRow& row,
                           const season::DayGame& game, const lineup::Pregame& pick) {
  const std::int64_t program = save::require_program(row);
  PregameSides out;
  out.sides = prepare_game_sides(connection, game, engine::day_number(game.day), program, pick);
  out.user_side = user_side_of(row, game);
  // The builder passes over a starter it cannot use; the player must hear about it.
  if (pick.starter && out.sides[out.user_side].starter.id != *pick.starter)
    throw AppError::fixed(kNotOnStaff);
  return out;
}

}  // namespace app::gameday
