// season_preview: the player's program before and during its season. Read-only; projects the
// season afresh on every call.
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/preview/build_season_preview.hpp"
#include "app/preview/season_preview_json.hpp"
#include "app/save/game_row_store.hpp"

namespace app::preview {
namespace {

Json season_preview(OpenSave& save) {
  const save::GameRow game = save::load_game_row(save.connection);
  if (!game.user_program_id) throw AppError::fixed("choose a program first");
  return season_preview_json(build_season_preview(save.connection, *game.user_program_id));
}

const dispatch::Command<"season_preview"> season_preview_cmd(season_preview);

}  // namespace
}  // namespace app::preview
