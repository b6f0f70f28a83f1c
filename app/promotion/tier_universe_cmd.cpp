// tier_universe: the tiered form of a universe, for the League Setup screen's preview while the
// player sets the promotion rule. Needs no open save and takes no lock.
#include "app/app_context.hpp"
#include "app/dispatch/command.hpp"
#include "app/universes/universe_arg.hpp"
#include "engine/promotion/tiers.hpp"
#include "engine/universe/universe_json.hpp"

namespace app::promotion {
namespace {

Json tier_universe(AppContext&, const engine::universe::Universe& universe) {
  return engine::universe::universe_json(engine::promotion::tier_conferences(universe));
}

const dispatch::Command<"tier_universe"> reg(universes::read_universe_arg, tier_universe);

}  // namespace
}  // namespace app::promotion
