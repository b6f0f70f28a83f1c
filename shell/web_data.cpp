#include "web_data.hpp"

#include "error.hpp"
#include "paths.hpp"

namespace shell {

std::optional<std::filesystem::path> web_data_folder() {
  try {
    return app::data_folder_from_home() / "webview";
  } catch (const app::AppError&) {
    return std::nullopt;
  }
}

}  // namespace shell
