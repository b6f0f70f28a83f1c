/*
 * Keeps the window's size between runs as a small JSON file in the data folder. Loading accepts
 * the text only if both the JSON and the range of the sides hold, and otherwise gives no size at
 * all. Storing turns its exceptions into a log line.
 */
#include "app/platform/window_size_file.hpp"

#include <filesystem>

#include "app/error.hpp"
#include "app/json.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "engine/json_read.hpp"

namespace app::platform {

namespace {

// Far below the largest int, so a side that passes the check survives the cast to int unchanged.
constexpr int kMaxSide = 1'000'000;

// The position here decides the member filled below: 0 is the width, the other the height.
constexpr engine::JsonField kFields[] = {{"width"}, {"height"}};
constexpr engine::JsonRecord kRecord{"KeptWindowSize", kFields};

// Read with the shared reader, so a side given twice is refused as in every file the game reads.
// Throws engine::JsonReadError.
KeptWindowSize read_window_size(const engine::JsonValue& value) {
  if (!value.is_object()) engine::json_invalid_type(value, "struct KeptWindowSize");
  KeptWindowSize size;
  engine::read_json_record(value, kRecord, [&](size_t field, const engine::JsonValue& member) {
    // Read as 64 bits so that a number too large for int reaches the range check whole: 3000000000
    // is refused there, 1280 passes, and 0 or a negative side is refused too.
    const auto side = engine::read_json_integer<std::int64_t>(member);
    if (side <= 0 || side > kMaxSide)
      engine::json_fail_after(member, "invalid value: integer `" + std::to_string(side) +
                                          "`, expected a side of 1 to " + std::to_string(kMaxSide));
    (field == 0 ? size.width : size.height) = static_cast<int>(side);
  });
  return size;
}

}  // namespace

std::optional<KeptWindowSize> load_window_size() {
  const auto folder = data_dir();
  if (!folder) return std::nullopt;
  const std::filesystem::path file = *folder / kWindowFileName;
  const auto text = read_text_file(file, nullptr, kMaxKeptFileBytes);
  if (!text) return std::nullopt;
  try {
    return read_window_size(engine::parse_json_value(*text));
  } catch (const engine::JsonReadError& error) {
    log_passed_over(file, error.what());
    return std::nullopt;
  }
}

void store_window_size(KeptWindowSize size) noexcept {
  // An exception leaving a noexcept function ends the process, so the folder lookup, the creation
  // of the folder and the write all stand inside the try.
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
