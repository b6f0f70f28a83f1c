#pragma once
// Marking one of the player's unplayed games of the year to be managed in person, or clearing
// the mark before the game starts.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::gameday {

// Refuses, in this order: "choose a program first"; "that game has been played" (played, of
// another year, or no such game); "that isn't your game"; "the game is under way" when clearing
// the mark of the game in progress (marking it again changes nothing).
void set_game_managed(db::Connection& connection, const save::GameRow& row, std::int64_t game_id,
                      bool on);

}  // namespace app::gameday
