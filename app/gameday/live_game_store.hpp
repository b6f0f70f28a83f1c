#pragma once
// The live_games table: the one running managed game, stored as the sides that took the field
// and the player's actions so far. The row is inserted when the game starts, its actions are
// rewritten after each step and it is deleted in the transaction that writes the result.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/players.hpp"

namespace app::gameday {

struct LiveGame {
  std::uint8_t user_side = 0;              // 0 away, 1 home
  std::array<engine::sim::Side, 2> sides;  // away, home
  std::vector<engine::sim::Action> actions;
};

// The row of `game_id`. A missing row is AppError::db; sides or actions that do not read, or a
// side whose lineup is not nine entries (the engine plays only nine), a damaged save.
LiveGame load_live_game(db::Connection& connection, std::int64_t game_id);

// Starts the game: its sides as written by write_sides and an empty action list.
void insert_live_game(db::Connection& connection, std::int64_t game_id, std::uint8_t user_side,
                      std::string_view sides_text);

// Replaces the stored action list by `actions_text`, as one statement.
void store_live_actions(db::Connection& connection, std::int64_t game_id,
                        std::string_view actions_text);

// Deletes the row inside the transaction that writes the game's result.
void delete_live_game(db::Transaction& transaction, std::int64_t game_id);

}  // namespace app::gameday
