#include "app/platform/window_size_file.hpp"

#include <filesystem>

#include "app/error.hpp"
#include "app/json.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"

namespace app::platform {

namespace {

std::optional<int> side(const Json& value, const char* key) {
  const auto found = value.find(key);
  if (found == value.end() || !found->is_number_integer()) return std::nullopt;
  const auto number = found->get<std::int64_t>();
  if (number <= 0 || number > 1'000'000) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::optional<KeptWindowSize> load_window_size() {
  const auto folder = data_dir();
  if (!folder) return std::nullopt;
  const auto text = read_text_file(*folder / kWindowFileName, nullptr, kMaxKeptFileBytes);
  if (!text) return std::nullopt;
  const Json value = Json::parse(*text, nullptr, false);
  if (!value.is_object()) return std::nullopt;
  const auto width = side(value, "width");
  const auto height = side(value, "height");
  if (!width || !height) return std::nullopt;
  return KeptWindowSize{*width, *height};
}

void store_window_size(KeptWindowSize size) noexcept {
  try {
    const auto folder = data_dir();
    if (!folder) return;
    std::filesystem::create_directories(*folder);
    replace_file_atomically(*folder / kWindowFileName,
                            Json{{"width", size.width}, {"height", size.height}}.dump(2));
  } catch (const std::exception& error) {
    append_log(std::string("window size: ") + error.what());
  }
}

}  // namespace app::platform
