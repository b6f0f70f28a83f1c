#pragma once
// What the application asks of the desktop around it. The window shell implements it with
// GTK and GIO; the test harness records the calls. The app library links no GTK.
#include <optional>
#include <string>

namespace app::platform {

class Platform {
 public:
  virtual ~Platform() = default;
  // Shows a folder in the system's file browser; answers an error text on failure.
  virtual std::optional<std::string> show_folder(const std::string& path) = 0;
  // Asks the application to end with this exit status; when its event loop is already gone,
  // the implementation ends the process at once.
  virtual void request_exit(int status) = 0;
  // Sets the "main" window fullscreen or windowed; answers an error text when refused, and
  // nothing (no error) when there is no window labelled "main".
  virtual std::optional<std::string> set_fullscreen(bool on) = 0;
  // Sets the zoom of the page in the "main" window.
  virtual void set_zoom(double factor) = 0;
};

}  // namespace app::platform
