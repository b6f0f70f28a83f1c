#pragma once
// The computer programs spend their preseason training picks when the regular season begins.
#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::season {

// Every program but the player's, in ascending id: its staff's picks go one each to its best
// min(picks, players) players, the rating drawn by choose_training_picks from the program's own
// generator (seed, kTagTrainingChoice, year, program id), each applied and recorded as a pick of
// the player would be. Runs inside advance's transaction; the first failure ends the step.
void train_computer_programs(db::Transaction& transaction, const save::GameRow& game);

}  // namespace app::season
