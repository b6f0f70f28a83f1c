// league_rules: the open save's league rules for the postseason and preview screens.
#include "app/dispatch/command.hpp"
#include "app/save/rules_store.hpp"

namespace app::save {
namespace {

Json league_rules(OpenSave& save) {
  return Json::parse(engine::serialize_rules(load_rules(save.connection)));
}

const dispatch::Command<"league_rules"> league_rules_cmd(league_rules);

}  // namespace
}  // namespace app::save
