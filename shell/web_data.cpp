/*
 * Names the web view's folder inside the data folder, turning an AppError into no folder.
 */
#include "shell/web_data.hpp"

#include "app/error.hpp"
#include "app/platform/paths.hpp"

namespace shell {

std::optional<std::filesystem::path> web_data_folder() {
  try {
    return app::platform::data_folder_from_home() / "webview";
  } catch (const app::AppError&) {
    return std::nullopt;
  }
}

}  // namespace shell
