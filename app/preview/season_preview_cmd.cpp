// season_preview: the player's program before and during its season. Read-only; the reply is
// kept until the next write, so only the first call after one projects the season.
#include "app/db/kept_value.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/preview/build_season_preview.hpp"
#include "app/preview/season_preview_json.hpp"
#include "app/save/game_row_store.hpp"

namespace app::preview {
namespace {

Json build_preview(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  if (!game.user_program_id) throw AppError::fixed("choose a program first");
  return season_preview_json(build_season_preview(connection, *game.user_program_id));
}

struct KeptSeasonPreview {};

Json season_preview(OpenSave& save) {
  return *db::kept_value<KeptSeasonPreview, Json>(save.connection, 0,
                                                  [&] { return build_preview(save.connection); });
}

const dispatch::Command<"season_preview"> season_preview_cmd(season_preview);

}  // namespace
}  // namespace app::preview
