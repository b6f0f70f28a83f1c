// The application's own commands: version, showing a folder, quitting, and the interface's
// log lines. None of them locks the Session or logs its failures.
#include <filesystem>

#include "app/app_context.hpp"
#include "app/dispatch/registry.hpp"
#include "app/error.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "app/version.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

Json app_info(AppContext&, const dispatch::Args&) {
  return Json{{"version", kVersion}, {"steam", false}};
}

Json open_folder(AppContext& context, const dispatch::Args& args) {
  auto kind = args.get<std::string>("kind");
  fs::path folder = data_folder_from_home();
  // Only these two names ever reach the path.
  if (kind != "saves" && kind != "logs") throw AppError::fixed("no such folder");
  folder /= kind;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw AppError::io(error.message());
  if (!context.platform) throw AppError::io("no file browser is available");
  if (auto failure = context.platform->show_folder(folder.string())) throw AppError::io(*failure);
  return nullptr;
}

Json quit_app(AppContext& context, const dispatch::Args&) {
  if (context.platform) context.platform->request_exit(0);
  return nullptr;
}

Json log_error(AppContext&, const dispatch::Args& args) {
  // Text from the interface stays on one line, so it can't forge further log lines.
  append_log("ui: " + escape_line_breaks(args.get<std::string>("message")));
  return nullptr;
}

const dispatch::CommandRegistrar app_info_reg("app_info", app_info);
const dispatch::CommandRegistrar open_folder_reg("open_folder", open_folder);
const dispatch::CommandRegistrar quit_app_reg("quit_app", quit_app);
const dispatch::CommandRegistrar log_error_reg("log_error", log_error);

}  // namespace

}  // namespace app::platform
