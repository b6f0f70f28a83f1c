#include "shell/core/window_size.hpp"

#include <algorithm>

namespace shell {

WindowSize first_window_size(WindowSize preferred, WindowSize minimum,
                             std::optional<WindowSize> kept, std::optional<WindowSize> work_area) {
  WindowSize size = preferred;
  if (kept && kept->width >= minimum.width && kept->height >= minimum.height) size = *kept;
  if (work_area) {
    size.width =
        std::max(minimum.width, std::min(size.width, work_area->width - kFrameAllowance.width));
    size.height =
        std::max(minimum.height, std::min(size.height, work_area->height - kFrameAllowance.height));
  }
  return size;
}

}  // namespace shell
