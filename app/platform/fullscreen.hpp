#pragma once
// Putting the "main" window into or out of fullscreen.
#include "app/platform/platform.hpp"

namespace app::platform {

// Asks the platform to set the "main" window's fullscreen state. A refusal is logged as
// "fullscreen: {reason}" and never fails the caller; without a platform nothing happens.
void apply_fullscreen(Platform* platform, bool on);

}  // namespace app::platform
