#pragma once
// Playing the schedule day by day: every unplayed game of the current year in calendar order up
// to a last day, each result stored and the brackets carried on after each day. The player's
// own managed game is never played here: the loop ends after its day and the game waits for the
// game-day screen.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/season/day_cache.hpp"
#include "app/season/games_store.hpp"

namespace app::season {

// Time spent in each part of a call, for the benchmark; the loop adds to it when given one.
struct DayLoopTimes {
  std::chrono::nanoseconds loads{}, sides{}, games{}, writes{}, brackets{};
};

// Plays every unplayed game of the year on days up to `last_day`; with `stage`, also stops after
// the first day at whose end no bracket of that stage is open. One transaction for the call:
// on any failure (AppError, "no roster" for a program without rostered players, or a side the
// builder refuses) nothing of the call remains. Without an unplayed game nothing is written
// and no transaction is opened. With `cache`, what it still holds is used instead of a reload
// and what the call ends with is kept in it once committed.
void simulate_through_day(db::Connection& connection, std::int32_t last_day,
                          const std::optional<std::string>& stage, DayLoopTimes* times = nullptr,
                          DayCache* cache = nullptr);

// Drops the managed games that the player's program plays; keeps the rest in order.
void remove_managed_game(std::vector<DayGame>& games, std::optional<std::int64_t> program);

}  // namespace app::season
