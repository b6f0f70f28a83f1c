#pragma once
// Plays the open save's regular season up to its last few days, straight through the day loop.
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "app/season/day_loop.hpp"
#include "app/season/games_store.hpp"

namespace bench {

inline void play_all_but(app::db::Connection& connection, std::int64_t days) {
  const std::int64_t year = app::save::load_game_row(connection).year;
  const std::int64_t last = app::season::last_scheduled_day(connection, year);
  app::season::simulate_through_day(connection, static_cast<std::int32_t>(last - days),
                                    std::nullopt);
}

}  // namespace bench
