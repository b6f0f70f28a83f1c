#pragma once
// The `universe` argument of the commands that take a whole universe from the interface.
#include "app/dispatch/args.hpp"
#include "engine/universe/universe.hpp"

namespace app::universes {

// The argument read as a universe, without validation; a value that does not read is refused
// like any other bad argument (ArgError with the reader's message).
engine::universe::Universe read_universe_arg(const dispatch::Args& args);

}  // namespace app::universes
