#pragma once
// Replaying a managed game for a command: the engine's replay from the save's seed, with its
// refusals ("the game is over" and the engine's texts) turned into fixed errors.
#include <array>
#include <cstdint>
#include <vector>

#include "app/save/game_row_store.hpp"
#include "app/season/games_store.hpp"
#include "engine/sim/game.hpp"

namespace app::gameday {

engine::sim::ReplayOutcome replay_game(const save::GameRow& row, const season::DayGame& game,
                                       const std::array<engine::sim::Side, 2>& sides,
                                       std::uint8_t user_side,
                                       std::vector<engine::sim::Action> actions,
                                       engine::sim::Until until);

// 1 when the player's program is the game's home team, else 0.
std::uint8_t user_side_of(const save::GameRow& row, const season::DayGame& game);

}  // namespace app::gameday
