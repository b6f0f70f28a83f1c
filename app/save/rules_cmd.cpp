// league_rules: the open save's league rules for the postseason and preview screens.
#include "app/dispatch/frame.hpp"
#include "app/dispatch/registry.hpp"
#include "app/save/rules_store.hpp"

namespace app::save {
namespace {

Json league_rules(AppContext& context, const dispatch::Args&) {
  return dispatch::with_open_save(context, [](OpenSave& save) {
    return Json::parse(engine::serialize_rules(load_rules(save.connection)));
  });
}

const dispatch::CommandRegistrar reg("league_rules", league_rules);

}  // namespace
}  // namespace app::save
