// lineup: the lineup view of the player's program, in any phase.
#include "app/dispatch/command.hpp"
#include "app/lineup/lineup_view.hpp"
#include "app/lineup/lineup_view_json.hpp"
#include "app/save/game_row_store.hpp"

namespace app::lineup {
namespace {

Json lineup(OpenSave& save) {
  const std::int64_t program = save::require_program(save::load_game_row(save.connection));
  return write_lineup_view(lineup_view(save.connection, program));
}

const dispatch::Command<"lineup"> lineup_cmd(lineup);

}  // namespace
}  // namespace app::lineup
