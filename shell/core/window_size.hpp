#pragma once
// The window's size at start: the size the player left it at, or the preferred one, fitted to
// the screen's work area (the screen less its panels) so that none of the page is off screen.
#include <optional>

namespace shell {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// Room kept around the page in the work area for the window's title bar and frame, which the
// window manager adds outside the size asked for.
inline constexpr WindowSize kFrameAllowance = {16, 48};

// The smallest size the window may take on this screen: `minimum`, each side cut to the work
// area less the frame allowance, so that a screen narrower than the minimum plus a frame still
// holds the whole frame. Without a work area, `minimum`.
WindowSize fitted_minimum(WindowSize minimum, std::optional<WindowSize> work_area);

// The kept size when there is one (a kept size below the minimum counts as none), else
// `preferred`; each side then cut to the work area less the frame allowance, but never below
// the fitted minimum. Without a work area the size is left as it is.
WindowSize first_window_size(WindowSize preferred, WindowSize minimum,
                             std::optional<WindowSize> kept, std::optional<WindowSize> work_area);

}  // namespace shell
