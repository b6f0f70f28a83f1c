#pragma once
// The recent workloads that decide how fresh players are on a game day: every pitcher's pitch
// counts and every hitter's appearances in the played games of a year from a first day on.
// One query each for the whole league; callers that play several days load once and append
// each finished game in memory. A caller that builds one game's sides asks only for the
// rostered players of its two programs. Read-only; failures are AppError::db.
#include <array>
#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/sim/roster.hpp"

namespace app::lineup {

// With `programs`, only the lines of the players now rostered by those two programs.
using ProgramPair = std::optional<std::array<std::int64_t, 2>>;

// (day, pitches) per pitching line, by day, then game id, then the order the pitchers
// appeared in the game.
engine::sim::PitchCounts load_recent_pitch_counts(db::Connection& connection, std::int64_t year,
                                                  std::int32_t since,
                                                  const ProgramPair& programs = std::nullopt);

// One appearance per batting line, by day, then game id, then batting slot; its fatigue comes
// from the save's seed, the game and the player, so a reload gives the same values. A stored
// position that is no code gives an appearance without a position.
engine::sim::BattingUsage load_recent_batting_usage(db::Connection& connection, std::int64_t year,
                                                    std::int32_t since,
                                                    const ProgramPair& programs = std::nullopt);

}  // namespace app::lineup
