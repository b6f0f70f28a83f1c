/*
 * Passes the fullscreen wish to the platform, if any, and logs a refusal.
 */
#include "fullscreen.hpp"

#include "log.hpp"

namespace app {

void apply_fullscreen(Platform* platform, bool on) {
  if (platform == nullptr) return;
  if (auto refusal = platform->set_fullscreen(on)) append_log("fullscreen: " + *refusal);
}

}  // namespace app
