/*
 * Keeps two interface settings in a JSON file in the data folder and serves them through a get and
 * a set command. Loading is lenient: a missing folder, a missing file or bad JSON all give the
 * defaults. Storing throws when it can't create the folder. The file and the command argument both
 * go through settings_from_json, so they meet the same checks.
 */
#include "settings.hpp"

#include <filesystem>

#include "app_context.hpp"
#include "dispatch/registry.hpp"
#include "error.hpp"
#include "file_io.hpp"
#include "fullscreen.hpp"
#include "json_reader.hpp"
#include "paths.hpp"

namespace fs = std::filesystem;

namespace app {

namespace {
constexpr const char* kFileName = "settings.json";
}  // namespace

Json settings_to_json(const Settings& settings) {
  return Json{{"fullscreen", settings.fullscreen}, {"reduce_motion", settings.reduce_motion}};
}

// An absent member keeps its default and an unknown one is ignored, but one wrong type rejects the
// whole object: {"fullscreen": true, "reduce_motion": 1} gives nullopt, not a half-filled
// Settings.
std::optional<Settings> settings_from_json(const Json& value, std::string* complaint) {
  auto refuse = [&](std::string why) -> std::optional<Settings> {
    if (complaint != nullptr) *complaint = std::move(why);
    return std::nullopt;
  };
  if (!value.is_object()) return refuse(std::string("invalid type: ") + value.type_name() + ", expected an object");
  Settings settings;
  for (auto [name, member] : {std::pair{"fullscreen", &settings.fullscreen},
                              std::pair{"reduce_motion", &settings.reduce_motion}}) {
    auto it = value.find(name);
    if (it == value.end()) continue;
    if (!it->is_boolean())
      return refuse(std::string("invalid type for `") + name + "`: " + it->type_name() + ", expected a boolean");
    *member = it->get<bool>();
  }
  return settings;
}

Settings load_settings() {
  auto folder = data_dir();
  if (!folder) return {};
  auto text = read_text_file(*folder / kFileName);
  if (!text) return {};
  try {
    return settings_from_json(parse_json_strict(*text)).value_or(Settings{});
  } catch (const JsonReadError&) {
    return {};
  }
}

void store_settings(const Settings& settings) {
  auto folder = data_dir();
  if (!folder) throw AppError::fixed("settings aren't available yet");
  std::error_code error;
  fs::create_directories(*folder, error);
  if (error) throw AppError::io(error.message());
  replace_file_atomically(*folder / kFileName, settings_to_json(settings).dump(2));
}

namespace {

Json get_settings(AppContext&, const Args&) { return settings_to_json(load_settings()); }

Json set_settings(AppContext& context, const Args& args) {
  std::string complaint;
  auto settings = settings_from_json(args.get<Json>("settings"), &complaint);
  // The dereferences below rely on args.fail not returning.
  if (!settings) args.fail("settings", complaint);
  // Stored before it is applied: if storing throws, the window keeps its current mode and still
  // matches the file.
  store_settings(*settings);
  apply_fullscreen(context.platform.get(), settings->fullscreen);
  return settings_to_json(*settings);
}

const CommandRegistrar get_reg("get_settings", get_settings);
const CommandRegistrar set_reg("set_settings", set_settings);

}  // namespace

}  // namespace app
