/*
 * Passes a fullscreen request to the platform and turns any refusal into a log line.
 */
#include "app/platform/fullscreen.hpp"

#include "app/platform/log.hpp"

namespace app::platform {

void apply_fullscreen(Platform* platform, bool on) {
  if (platform == nullptr) return;
  if (auto refusal = platform->set_fullscreen(on)) append_log("fullscreen: " + *refusal);
}

}  // namespace app::platform
