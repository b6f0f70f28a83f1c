/*
 * Turns the settings into JSON and back and keeps them in the data folder. A JSON value handed in
 * and the text of the file both end in read_settings, so they are held to the same rules. They
 * differ in what a refusal does: settings_from_json gives the reason to its caller, while
 * load_settings logs it and falls back to the defaults.
 */
#include "app/platform/settings.hpp"

#include <filesystem>

#include "app/error.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "engine/json_read.hpp"

namespace fs = std::filesystem;

namespace app::platform {

Json settings_to_json(const Settings& settings) {
  return Json{{"fullscreen", settings.fullscreen}, {"reduce_motion", settings.reduce_motion}};
}

namespace {

// The order matters: read_settings takes position 0 for fullscreen and every other one for
// reduce_motion, so a third field needs a case of its own there.
constexpr engine::JsonField kFields[] = {{"fullscreen", false}, {"reduce_motion", false}};
constexpr engine::JsonRecord kRecord{"Settings", kFields};

// Reads an object into Settings with the shared reader: a member given twice or of the wrong
// type is refused; unknown members are skipped. Throws engine::JsonReadError.
Settings read_settings(const engine::JsonValue& value) {
  if (!value.is_object()) engine::json_invalid_type(value, "struct Settings");
  // Filled member by member, but a throw part-way discards it whole, so a good member is never
  // returned beside a refused one.
  Settings settings;
  engine::read_json_record(value, kRecord, [&](size_t field, const engine::JsonValue& member) {
    (field == 0 ? settings.fullscreen : settings.reduce_motion) = engine::read_json_bool(member);
  });
  return settings;
}

}  // namespace

std::optional<Settings> settings_from_json(const Json& value, std::string* complaint) {
  try {
    return read_settings(engine::json_value_from(value));
  } catch (const engine::JsonReadError& error) {
    if (complaint != nullptr) *complaint = error.what();
    return std::nullopt;
  }
}

Settings load_settings() {
  auto folder = data_dir();
  if (!folder) return {};
  const fs::path file = *folder / kSettingsFileName;
  auto text = read_text_file(file, nullptr, kMaxKeptFileBytes);
  if (!text) return {};
  try {
    return read_settings(engine::parse_json_value(*text));
  } catch (const engine::JsonReadError& error) {
    log_passed_over(file, error.what());
    return {};
  }
}

void store_settings(const Settings& settings) {
  auto folder = data_dir();
  if (!folder) throw AppError::fixed("settings aren't available yet");
  std::error_code error;
  // The fixed folder may not be on disk yet; one that is already there is no error.
  fs::create_directories(*folder, error);
  if (error) throw AppError::io(error.message());
  replace_file_atomically(*folder / kSettingsFileName, settings_to_json(settings).dump(2));
}

}  // namespace app::platform
