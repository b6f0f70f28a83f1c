#pragma once
// The player's game of the day as the game-day commands take it: the game in progress, or the
// marked game that is next on his schedule and on the league's next day. Read-only.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/games_store.hpp"

namespace app::gameday {

inline constexpr const char* kNoGameToday = "no game today";

struct TodaysGame {
  season::DayGame game;
  bool started = false;  // a live_games row exists
};

// Refuses with "no game today" when there is no pending game day or its games row is missing.
TodaysGame todays_game(db::Connection& connection, const save::GameRow& row);

}  // namespace app::gameday
