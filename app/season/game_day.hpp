#pragma once
// The player's game of the day, as SaveState reports it.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::season {

struct GameDay {
  std::int64_t game_id = 0;
  bool started = false;  // true while the game is in progress (a live_games row exists)
};

// A live game, in any phase; otherwise, in the regular season or postseason with a program chosen,
// the program's next unplayed game when it is managed and falls on the league's current day.
std::optional<GameDay> next_game_of_program(db::Connection& connection, const save::GameRow& row);

}  // namespace app::season
