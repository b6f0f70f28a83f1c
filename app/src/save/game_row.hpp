#pragma once
// The save's single game row as most commands need it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "db/connection.hpp"
#include "phase.hpp"

namespace app {

struct GameRow {
  std::int64_t seed = 0;
  std::int64_t year = 0;
  engine::Phase phase = engine::Phase::Preseason;
  std::optional<std::int64_t> user_program_id;  // none until the player chooses a program
};

// SELECT seed, year, phase, user_program_id FROM game WHERE id = 1.
// No row: AppError::db; a phase text that is not a phase: AppError::damaged("unknown phase '…'").
GameRow load_game_row(db::Connection& connection);

// The stored phase text as a Phase, or the damaged-save error for an unknown text.
engine::Phase read_phase(std::string_view text);

// The player's program, or the refusal "choose a program first" for commands that act for it.
std::int64_t require_program(const GameRow& row);

}  // namespace app
