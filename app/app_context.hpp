#pragma once
// Everything a command can reach: the session, the platform and the source of new save seeds.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/platform/clock.hpp"
#include "app/platform/platform.hpp"
#include "app/session.hpp"

namespace app {

struct AppContext {
  Session session;
  std::shared_ptr<platform::Platform> platform;
  // Where new saves take their seed; the game draws from the clock, the test harness may fix it.
  std::function<std::uint64_t()> seed_source = platform::new_save_seed;
};

}  // namespace app
