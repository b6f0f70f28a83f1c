// release_player: during roster turnover, the player's program lets one of its rostered
// players go; he keeps his row, marked departed.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/roster/roster_moves_store.hpp"
#include "app/save/game_row_store.hpp"

namespace app::roster {
namespace {

Json release_player(OpenSave& save, const std::int64_t& player_id) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (game.phase != engine::Phase::RosterAttrition)
    throw AppError::fixed("players can only be released during roster turnover");
  if (!release_rostered_player(save.connection, player_id, game.user_program_id))
    throw AppError::fixed("that player isn't on your roster");
  return nullptr;
}

const dispatch::Command<"release_player"> release_player_cmd(
    dispatch::argument<std::int64_t>("playerId"), release_player);

}  // namespace
}  // namespace app::roster
