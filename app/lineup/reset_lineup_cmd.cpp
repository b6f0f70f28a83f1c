// reset_lineup: drops the player's saved card so the staff's automatic card applies again;
// answers the lineup view.
#include "app/dispatch/command.hpp"
#include "app/lineup/lineup_store.hpp"
#include "app/lineup/lineup_view.hpp"
#include "app/lineup/lineup_view_json.hpp"
#include "app/save/game_row_store.hpp"

namespace app::lineup {
namespace {

Json reset_lineup(OpenSave& save) {
  const std::int64_t program = save::require_program(save::load_game_row(save.connection));
  // Card rows and depth rows go together, so no half-deleted card is ever left behind.
  db::Transaction transaction(save.connection);
  delete_card(save.connection, program);
  transaction.commit();
  return write_lineup_view(lineup_view(save.connection, program));
}

const dispatch::Command<"reset_lineup"> reset_lineup_cmd(reset_lineup);

}  // namespace
}  // namespace app::lineup
