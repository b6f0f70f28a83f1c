#pragma once
// The size the player left the window at, kept for the next start in window.json in the data
// folder: a file of its own, so the settings the page reads and writes stay as they are.
#include <optional>

namespace app::platform {

struct KeptWindowSize {
  int width = 0;
  int height = 0;
};

// The kept size; none without a fixed data folder, or when the file is missing, unreadable,
// damaged, gives a side twice or holds one that isn't an integer of 1 to 1000000 (each but the
// missing file logged by log_passed_over).
std::optional<KeptWindowSize> load_window_size();

// Writes {"width": W, "height": H} through a temporary file renamed over the old one. Never
// fails its caller: a failure is logged as "window size: {reason}".
void store_window_size(KeptWindowSize size) noexcept;

}  // namespace app::platform
