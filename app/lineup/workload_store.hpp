#pragma once
// The recent workloads that decide how fresh players are on a game day: every pitcher's pitch
// counts and every hitter's appearances in the played games of a year from a first day on.
// One query each for the whole league; callers that play several days load once and append
// each finished game in memory. Read-only; failures are AppError::db.
#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/sim/roster.hpp"

namespace app::lineup {

// (day, pitches) per pitching line, by day, then game id, then the order the pitchers
// appeared in the game.
engine::sim::PitchCounts load_recent_pitch_counts(db::Connection& connection, std::int64_t year,
                                                  std::int32_t since);

// One appearance per batting line, by day, then game id, then batting slot; its fatigue comes
// from the save's seed, the game and the player, so a reload gives the same values. A stored
// position that is no code gives an appearance without a position.
engine::sim::BattingUsage load_recent_batting_usage(db::Connection& connection, std::int64_t year,
                                                    std::int32_t since);

}  // namespace app::lineup
