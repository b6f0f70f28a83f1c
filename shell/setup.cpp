/*
 * Places the web view's folder under GLib's user data directory, or answers none when that
 * directory is null or empty.
 */
#include "setup.hpp"

#include <glib.h>

namespace shell {

std::optional<std::filesystem::path> web_data_folder() {
  const char* data = g_get_user_data_dir();
  if (data == nullptr || *data == '\0') return std::nullopt;
  return std::filesystem::path(data) / "com.corvane.rizadode" / "webview";
}

void setup_app(app::Platform&) {}

}  // namespace shell
