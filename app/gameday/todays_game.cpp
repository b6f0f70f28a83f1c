/*
 * Finds the program's pending game and loads its full row, passing on whether it has started;
 * either lookup coming back empty gives the same refusal.
 */
#include "app/gameday/todays_game.hpp"

#include "app/error.hpp"
#include "app/season/game_day.hpp"

namespace app::gameday {

TodaysGame todays_game(db::Connection& connection, const save::GameRow& row) {
  const auto pending = season::next_game_of_program(connection, row);
  if (!pending) throw AppError::fixed(kNoGameToday);
  auto game = season::find_game(connection, pending->game_id);
  if (!game) throw AppError::fixed(kNoGameToday);
  return {std::move(*game), pending->started};
}

}  // namespace app::gameday
