#pragma once
// The offseason growth of every returning player: ratings raised once by potential, a roll of
// his own, his program's staff, money and facility, and how much he played. Writes the new
// ratings, one development row per player (overall and ratings before and after) and, for the
// player's own program, what drove each growth. Runs inside advance's transaction.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::offseason {

// Develops the rostered players whose high-school class is before the game row's year, in the
// order the players table gives them; growth_factors is emptied first and refilled only for
// the player's program.
void player_development_step(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::offseason
