// budget: the money view of the player's program, at any time while a save is open.
#include "app/budget/budget_view.hpp"
#include "app/dispatch/command.hpp"

namespace app::budget {
namespace {

Json budget(OpenSave& save) {
  return budget_view(save.connection, save::load_game_row(save.connection));
}

const dispatch::Command<"budget"> budget_cmd(budget);

}  // namespace
}  // namespace app::budget
