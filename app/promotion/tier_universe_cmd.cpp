// tier_universe: the tiered form of a universe, for the League Setup screen's preview while the
// player sets the promotion rule. Needs no open save and takes no lock.
#include "app/app_context.hpp"
#include "app/dispatch/registry.hpp"
#include "app/universes/universe_arg.hpp"
#include "engine/promotion/tiers.hpp"
#include "engine/universe/universe_json.hpp"

namespace app::promotion {
namespace {

Json tier_universe(AppContext&, const dispatch::Args& args) {
  return engine::universe::universe_json(
      engine::promotion::tier_conferences(universes::read_universe_arg(args)));
}

const dispatch::CommandRegistrar reg("tier_universe", tier_universe);

}  // namespace
}  // namespace app::promotion
