#pragma once
// The ready-made sample universe that add_sample_universe writes into the library, byte for
// byte, so the player has three files to copy and edit.
#include "app/universes/write_universe.hpp"

namespace app::universes {

extern const UniverseTexts SAMPLE_UNIVERSE;

}  // namespace app::universes
