// set_managed: marks one of the player's unplayed games to be managed in person, or clears the
// mark; answers the save summary.
#include "app/dispatch/command.hpp"
#include "app/gameday/set_game_managed.hpp"
#include "app/save/save_state.hpp"

namespace app::gameday {
namespace {

struct SetManagedArgs {
  std::int64_t game_id = 0;
  bool on = false;
};

SetManagedArgs read_set_managed(const dispatch::Args& args) {
  return {args.get<std::int64_t>("gameId"), args.get<bool>("on")};
}

Json set_managed(OpenSave& save, const SetManagedArgs& args) {
  db::Connection& connection = save.connection;
  set_game_managed(connection, save::load_game_row(connection), args.game_id, args.on);
  return save::save_state_json(save::load_save_state(save.save_id, connection));
}

const dispatch::Command<"set_managed"> set_managed_cmd(read_set_managed, set_managed);

}  // namespace
}  // namespace app::gameday
