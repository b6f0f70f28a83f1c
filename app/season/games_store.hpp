#pragma once
// The games and live_games tables as the schedule, game-day and save-state code share them.
// Failures are AppError::db.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/season/schedule.hpp"

namespace app::season {

// A scheduled game as the day loop, the game-day code and the result writer take it.
struct DayGame {
  std::int64_t id = 0;
  std::string stage;  // "regular", or the stage of the bracket it belongs to
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::int64_t day = 0;
  bool managed = false;  // to be managed in person on the game-day screen
};

// A program's next unplayed game of a year (?1 year, ?2 program): earliest day, then lowest id.
inline constexpr std::string_view kNextUnplayedGameOf =
    "year = ?1 AND home_runs IS NULL AND (home_id = ?2 OR away_id = ?2) ORDER BY day, id LIMIT 1";

// The earliest day of the year with a game not yet played; none when every game is played.
std::optional<std::int64_t> next_unplayed_day(db::Connection& connection, std::int64_t year);

// The day after the year's last played day, 0 when none of its games is played.
std::int64_t day_after_last_played(db::Connection& connection, std::int64_t year);

// The game of the first live_games row, or none.
std::optional<std::int64_t> live_game_ids(db::Connection& connection);

// The first game matching `condition`, a constant of the calling code (never built from input),
// with ?1 and ?2 bound to the two parameters.
std::optional<DayGame> query_games(db::Connection& connection, std::string_view condition,
                                   std::int64_t first, std::int64_t second);

// The game with that id, played or not, or none.
std::optional<DayGame> find_game(db::Connection& connection, std::int64_t id);

// Marks the game to be managed in person (or clears the mark), as one statement.
void set_managed_flag(db::Connection& connection, std::int64_t id, bool on);

// The day's unplayed games in id order.
std::vector<DayGame> load_day_games(db::Connection& connection, std::int64_t year,
                                    std::int64_t day);

// The stage of the year's earliest unplayed game (by day, then id); a year without one is
// AppError::db.
std::string next_unplayed_stage(db::Connection& connection, std::int64_t year);

// The largest day of any game of the year, played or not; a year without games is AppError::db.
std::int64_t last_scheduled_day(db::Connection& connection, std::int64_t year);

// One unplayed game of a bracket: every other column keeps its default (conference 0).
struct BracketGameRow {
  std::int64_t day = 0;
  std::string_view stage;
  std::int64_t bracket_id = 0;
  std::int64_t slot = 0;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
};
void insert_bracket_game(db::Transaction& transaction, std::int64_t year,
                         const BracketGameRow& game);

// True when the year has at least one regular-season game, played or not.
bool has_regular_games(db::Connection& connection, std::int64_t year);

// Stores the drawn games as the year's unplayed regular-season games, in the given order.
void insert_regular_games(db::Transaction& transaction, std::int64_t year,
                          std::span<const engine::season::ScheduledGame> games);

}  // namespace app::season
