// player_profile: one player's whole card. Only reads.
#include "app/dispatch/command.hpp"
#include "app/profile/player_card.hpp"
#include "app/save/game_row_store.hpp"
#include "app/world/caller_ids.hpp"

namespace app::profile {
namespace {

Json player_profile(OpenSave& save, const std::int64_t& player_id) {
  world::require_player_id(save.connection, player_id);
  // The year comes from the save, not the caller; season lines, usage, games and the shown status
  // are all built against it.
  const std::int64_t year = save::load_game_row(save.connection).year;
  return player_card_json(build_player_card(save.connection, player_id, year));
}

// Binds the command name and its single argument, playerId, to the function above.
const dispatch::Command<"player_profile"> player_profile_cmd(
    dispatch::argument<std::int64_t>("playerId"), player_profile);

}  // namespace
}  // namespace app::profile
