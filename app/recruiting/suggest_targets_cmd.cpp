// suggest_targets: the staff stars the recruits the recruiting AI would chase for the program.
#include "app/dispatch/command.hpp"
#include "app/recruiting/suggested_targets.hpp"

namespace app::recruiting {
namespace {

Json suggest(OpenSave& save) { return suggest_targets(save.connection); }

const dispatch::Command<"suggest_targets"> suggest_targets_cmd(suggest);

}  // namespace
}  // namespace app::recruiting
