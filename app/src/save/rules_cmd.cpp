// league_rules: the open save's league rules for the postseason and preview screens.
#include "dispatch/frame.hpp"
#include "dispatch/registry.hpp"
#include "save/rules_store.hpp"

namespace app {
namespace {

Json league_rules(AppContext& context, const Args&) {
  return with_open_save(context, [](OpenSave& save) {
    return Json::parse(engine::serialize_rules(load_rules(save.connection)));
  });
}

const CommandRegistrar reg("league_rules", league_rules);

}  // namespace
}  // namespace app
