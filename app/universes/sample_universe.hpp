#pragma once
// The ready-made sample universe that add_sample_universe writes into the library, byte for
// byte, so the player has three files to copy and edit.
#include <string_view>

namespace app::universes {

struct SampleUniverse {
  std::string_view universe_json;
  std::string_view conferences_csv;
  std::string_view programs_csv;
};

extern const SampleUniverse SAMPLE_UNIVERSE;

}  // namespace app::universes
