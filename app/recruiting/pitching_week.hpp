#pragma once
// The gate of the recruiting desk's actions: only weeks 1 to 4 of the recruiting phase.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::recruiting {

struct PitchingWeek {
  save::GameRow game;
  std::int64_t week = 0;  // 1 to 4
};

// The game row and the recruiting week, or "recruiting weeks are over" outside the pitching
// weeks. Failures of the reads are returned as they are.
PitchingWeek require_pitching_week(db::Connection& connection);

}  // namespace app::recruiting
