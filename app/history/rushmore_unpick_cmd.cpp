// rushmore_unpick: takes a pick on the player's program's mountain back and re-carves it at
// once. Writes one transaction; replies null.
#include "app/dispatch/command.hpp"
#include "app/history/rushmore_editing.hpp"

namespace app::history {
namespace {

Json rushmore_unpick(OpenSave& save, const std::int64_t& player_id) {
  unpick_rushmore_face(save.connection, player_id);
  return nullptr;
}

const dispatch::Command<"rushmore_unpick"> rushmore_unpick_cmd(
    dispatch::argument<std::int64_t>("playerId"), rushmore_unpick);

}  // namespace
}  // namespace app::history
