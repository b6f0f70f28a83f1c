// recruiting_state: the recruiting screens' status panel, in every phase.
#include "app/dispatch/command.hpp"
#include "app/recruiting/desk_state.hpp"

namespace app::recruiting {
namespace {

Json state(OpenSave& save) { return recruiting_state_json(recruiting_state(save.connection)); }

const dispatch::Command<"recruiting_state"> recruiting_state_cmd(state);

}  // namespace
}  // namespace app::recruiting
