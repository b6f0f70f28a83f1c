#pragma once
// The computer programs spend their preseason training picks when the regular season begins.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/training_factor.hpp"

namespace app::season {

struct ComputerTrainingPick {
  std::int64_t program_id = 0;
  std::int64_t player_id = 0;
  std::size_t rating_index = 0;
  engine::GrowthFactors factors;
};

// The picks train_computer_programs makes, in its order, worked out without writing: every
// program but the player's, in ascending id; its staff's picks go one each to its best
// min(picks, players) players, the rating drawn by choose_training_picks from the program's own
// generator (seed, kTagTrainingChoice, year, program id). A program's picks read only its own
// players, so those of the programs before it change none of them. Failures as the loaders'.
std::vector<ComputerTrainingPick> computer_training_picks(db::Connection& connection,
                                                          const save::GameRow& game);

// Applies and records each of computer_training_picks as a pick of the player would be. Runs
// inside advance's transaction; the first failure ends the step.
void train_computer_programs(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::season
