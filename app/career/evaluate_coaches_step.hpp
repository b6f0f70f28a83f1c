#pragma once
// The athletic directors' yearly grade of every head coach, on entering Season Review: one
// evaluation per head coach whose program played the season, coach points for the player's
// coach, computer coaches fired or retired, then the player's job offers and conference
// invitations.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::career {

// Runs inside the caller's transaction and opens none. Each computer coach who is not fired
// draws once from his own stream (seed, retirement tag, year, coach id), so no coach's draw
// depends on any other coach. A fired player's coach stays at his program and holds the game in
// Season Review until he takes an offer; with no vacancy anywhere the firing is withdrawn.
void evaluate_coaches(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::career
