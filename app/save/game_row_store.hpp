#pragma once
// The save's single game row: the fields most commands need, and its single-value reads.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/phase.hpp"

namespace app::save {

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

// SELECT year FROM game WHERE id = 1.
std::int64_t load_current_year(db::Connection& connection);

// The player's program, or the refusal "choose a program first" for commands that act for it.
std::int64_t require_program(const GameRow& row);

// The game row of a new save: its name, seed (the same 64 bits, signed), year and phase, made now;
// every other column takes its default. Inside the caller's transaction.
void insert_game_row(db::Transaction& transaction, std::string_view name, std::uint64_t seed,
                     std::int64_t year, engine::Phase phase);

// The year before in the recruiting phase, without the player's program: a throwaway copy of a
// save replays that year's recruiting for the computer alone. Inside the caller's transaction.
void rewind_to_recruiting(db::Transaction& transaction, std::int64_t year);

// game.recruiting_week and game.signing_wave.
std::int64_t load_recruiting_week(db::Connection& connection);
std::int64_t load_signing_wave(db::Connection& connection);

// Moves the game row to `phase`, one year on when `new_year`, inside the caller's transaction.
void set_phase(db::Transaction& transaction, engine::Phase phase, bool new_year);

// Records the player's program.
void set_user_program(db::Transaction& transaction, std::int64_t program_id);

// Writers of the recruiting calendar, inside the caller's transaction. recruiting_week is 0
// outside recruiting, 1-4 the pitching weeks, 5 signing and 6 signing closed.
inline constexpr std::int64_t kRecruitingDone = 6;
// A new class opens recruiting: week 1, no signing wave yet.
void open_recruiting_week_one(db::Connection& connection);
void set_recruiting_week(db::Connection& connection, std::int64_t week);
// A pitching week closed: recruiting_week + 1.
void advance_recruiting_week(db::Transaction& transaction);
// One more signing wave resolved: signing_wave + 1.
void count_signing_wave(db::Transaction& transaction);
// The year's recruiting is over: week and wave back to 0.
void close_recruiting_calendar(db::Transaction& transaction);

}  // namespace app::save
