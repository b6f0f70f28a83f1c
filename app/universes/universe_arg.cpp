/*
 * Reads the `universe` argument as JSON and turns only the reader's JsonReadError into a failure
 * of that argument.
 */
#include "app/universes/universe_arg.hpp"

#include "engine/universe/universe_json.hpp"

namespace app::universes {

engine::universe::Universe read_universe_arg(const dispatch::Args& args) {
  try {
    return engine::universe::deserialize_universe(args.raw("universe"));
  } catch (const engine::JsonReadError& error) {
    args.fail("universe", error.what());
  }
}

}  // namespace app::universes
