#pragma once
// Storing a finished game: the scheduled game's result columns (score, hits, errors,
// linescore and, when kept, the play-by-play) and one batting_lines or pitching_lines
// row per player who took part. Runs inside the caller's transaction.
#include <cstdint>
#include <span>
#include <string>

#include "app/db/connection.hpp"
#include "app/season/games_store.hpp"
#include "engine/sim/game_result.hpp"

namespace app::season {

// "0,1,0": the runs of each inning in order ("" for none).
std::string linescore_text(std::span<const std::uint32_t> innings);

// A fielding value in runs as stored: thousandths rounded half away from zero.
std::int64_t thousandths(double runs);

// Writes the result of `game` (a day's games go through one GameResultWriter). The play log
// is stored only with `keep_plays` (the player's own games), else plays is NULL. Statements
// come from the connection's cache.
// The first failing statement throws AppError::db; rows written before it stay in the
// caller's transaction.
void write_game_result(db::Transaction& transaction, const DayGame& game,
                       const engine::sim::GameResult& result, bool keep_plays);

}  // namespace app::season
