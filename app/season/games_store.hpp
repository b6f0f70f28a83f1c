#pragma once
// The games and live_games tables as the schedule, game-day and save-state code share them.
// Failures are AppError::db.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/season/schedule.hpp"

namespace app::season {

// A scheduled game as the game-day and schedule code look it up.
struct GameRef {
  std::int64_t id = 0;
  std::string stage;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::int64_t day = 0;
  bool managed = false;
};

// A program's next unplayed game of a year (?1 year, ?2 program): earliest day, then lowest id.
inline constexpr std::string_view kNextUnplayedGameOf =
    "year = ?1 AND home_runs IS NULL AND (home_id = ?2 OR away_id = ?2) ORDER BY day, id LIMIT 1";

// The earliest day of the year with a game not yet played; none when every game is played.
std::optional<std::int64_t> next_unplayed_day(db::Connection& connection, std::int64_t year);

// The game of the first live_games row, or none.
std::optional<std::int64_t> live_game_ids(db::Connection& connection);

// The first game matching `condition`, a constant of the calling code (never built from input),
// with ?1 and ?2 bound to the two parameters.
std::optional<GameRef> query_games(db::Connection& connection, std::string_view condition,
                                   std::int64_t first, std::int64_t second);

// True when the year has at least one regular-season game, played or not.
bool has_regular_games(db::Connection& connection, std::int64_t year);

// Stores the drawn games as the year's unplayed regular-season games, in the given order.
void insert_regular_games(db::Transaction& transaction, std::int64_t year,
                          std::span<const engine::season::ScheduledGame> games);

}  // namespace app::season
