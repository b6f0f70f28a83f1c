// The engine's only read of the clock: a new save's seed. Everything else in the engine is
// a function of its inputs.
#include <chrono>

#include "engine/rng.hpp"

namespace engine {

uint64_t new_save_seed() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
  return save_seed_from_unix_nanos(nanos < 0 ? 0 : static_cast<unsigned __int128>(nanos));
}

}  // namespace engine
