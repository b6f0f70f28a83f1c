// get_settings and set_settings: the settings file as the interface reads and writes it. They
// never lock the Session.
#include "app/dispatch/command.hpp"
#include "app/platform/fullscreen.hpp"
#include "app/platform/settings.hpp"

namespace app::platform {
namespace {

Settings read_settings_argument(const dispatch::Args& args) {
  std::string complaint;
  auto settings = settings_from_json(args.get<Json>("settings"), &complaint);
  if (!settings) args.fail("settings", complaint);
  return *settings;
}

Json get_settings(AppContext&) { return settings_to_json(load_settings()); }

Json set_settings(AppContext& context, const Settings& settings) {
  store_settings(settings);
  apply_fullscreen(context.platform.get(), settings.fullscreen);
  return settings_to_json(settings);
}

const dispatch::Command<"get_settings"> get_settings_cmd(get_settings);
const dispatch::Command<"set_settings"> set_settings_cmd(read_settings_argument, set_settings);

}  // namespace
}  // namespace app::platform
