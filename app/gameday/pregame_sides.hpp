#pragma once
// Both sides of today's game as they would take the field now, with the player's pick applied
// to his own side; shared by the pre-game view and the start of the game.
#include <array>
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/lineup/card_json.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/games_store.hpp"
#include "engine/sim/players.hpp"

namespace app::gameday {

struct PregameSides {
  std::array<engine::sim::Side, 2> sides;  // away, home
  std::uint8_t user_side = 0;
};

// Refuses with "choose a program first", the side builder's refusals, and "he isn't on your
// staff" when the pick names a starter who does not start for the player's side.
PregameSides pregame_sides(db::Connection& connection, const save::GameRow& row,
                           const season::DayGame& game, const lineup::Pregame& pick);

}  // namespace app::gameday
