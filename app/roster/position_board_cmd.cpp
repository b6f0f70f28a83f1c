// position_board: the player's program's players with their listed and original positions;
// answered in every phase.
#include "app/dispatch/command.hpp"
#include "app/roster/position_board.hpp"
#include "app/save/game_row_store.hpp"

namespace app::roster {
namespace {

Json position_board(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  const std::int64_t program = save::require_program(game);
  return position_board_json(build_position_board(save.connection, program, game.year));
}

const dispatch::Command<"position_board"> position_board_cmd(position_board);

}  // namespace
}  // namespace app::roster
