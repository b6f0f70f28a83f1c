/*
 * Works out the window's sizes by plain arithmetic; first_window_size takes its lower bound from
 * fitted_minimum, so both agree on one limit.
 */
#include "shell/core/window_size.hpp"

#include <algorithm>

namespace shell {

WindowSize fitted_minimum(WindowSize minimum, std::optional<WindowSize> work_area) {
  if (!work_area) return minimum;
  // A minimum width of 1000 on a work area 900 wide gives 900 - 16 = 884; the 1 keeps the result
  // positive on a tiny area.
  return {std::max(1, std::min(minimum.width, work_area->width - kFrameAllowance.width)),
          std::max(1, std::min(minimum.height, work_area->height - kFrameAllowance.height))};
}

WindowSize first_window_size(WindowSize preferred, WindowSize minimum,
                             std::optional<WindowSize> kept, std::optional<WindowSize> work_area) {
  WindowSize size = preferred;
  // Too small on one side drops both sides of the kept size.
  if (kept && kept->width >= minimum.width && kept->height >= minimum.height) size = *kept;
  if (work_area) {
    const WindowSize least = fitted_minimum(minimum, work_area);
    size.width =
        std::max(least.width, std::min(size.width, work_area->width - kFrameAllowance.width));
    size.height =
        std::max(least.height, std::min(size.height, work_area->height - kFrameAllowance.height));
  }
  return size;
}

}  // namespace shell
