#pragma once
// Storing finished games in bulk: each game's result columns at once, its batting and
// pitching lines gathered and inserted many rows to a statement when flushed. The statements
// are prepared once and held for the writer's life. Runs inside the caller's transaction.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "app/season/games_store.hpp"
#include "engine/sim/game_result.hpp"

namespace app::season {

class GameResultWriter {
 public:
  explicit GameResultWriter(db::Transaction& transaction);

  // Stores the game's score, hits, errors, linescore and, with `keep_plays`, its play log now;
  // its lines go in with the next flush. The first failing statement throws AppError::db.
  void add(const DayGame& game, const engine::sim::GameResult& result, bool keep_plays);

  // Inserts every line gathered since the last flush. Anything that reads the lines of the
  // games added (or ends the transaction) comes after a flush; lines not flushed are dropped
  // with the writer. The first failing statement throws AppError::db; rows written before it
  // stay in the caller's transaction.
  void flush();

 private:
  struct Batting {
    std::int64_t game_id, program_id, slot;
    engine::sim::BattingLine line;
  };
  struct Pitching {
    std::int64_t game_id, program_id, seq;
    engine::sim::StoredPitchingLine line;
  };

  db::Connection& connection_;
  db::CachedStatement update_game_;
  db::CachedStatement insert_batting_;
  db::CachedStatement insert_pitching_;
  // Many-row inserts, prepared on the first flush that fills one.
  std::optional<db::Statement> insert_batting_rows_;
  std::optional<db::Statement> insert_pitching_rows_;
  std::vector<Batting> batting_;
  std::vector<Pitching> pitching_;
};

}  // namespace app::season
