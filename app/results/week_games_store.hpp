#pragma once
// The reads behind the home week and the game preview: a program's remaining games, the
// season's regular-season results with their days, one game of the season, and the probable
// starters of an unplayed game. Only reads; failures are AppError.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "app/season/games_store.hpp"

namespace app::results {

struct SlateGame {
  season::DayGame game;
  bool conference = false;
  bool played = false;
};

// The program's unplayed games of the year, by day and then id.
std::vector<SlateGame> load_remaining_games(db::Connection& connection, std::int64_t program,
                                            std::int64_t year);

// The game of `year` with this id, or none.
std::optional<SlateGame> load_season_game(db::Connection& connection, std::int64_t game_id,
                                          std::int64_t year);

struct DatedGame {
  std::int32_t day = 0;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  bool home_won = false;
};

// The year's played "regular" games, by day and then id.
std::vector<DatedGame> load_regular_results(db::Connection& connection, std::int64_t year);

// The player ids of the away and home starters the simulation would send out if the game were
// played now on its own day, without any pre-game pick. "no roster" and the builder's refusals
// pass up as they come.
std::array<std::int64_t, 2> probable_starter_ids(db::Connection& connection,
                                                 const season::DayGame& game);

}  // namespace app::results
