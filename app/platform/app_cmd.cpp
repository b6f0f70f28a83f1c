// The application's own commands: version, showing a folder, quitting, and the interface's
// log lines. None of them locks the Session or logs its failures.
#include <filesystem>

#include "app/app_context.hpp"
#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "app/version.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

Json app_info(AppContext&) { return Json{{"version", kVersion}, {"steam", false}}; }

Json open_folder(AppContext& context, const std::string& kind) {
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

Json quit_app(AppContext& context) {
  if (context.platform) context.platform->request_exit(0);
  return nullptr;
}

Json log_error(AppContext&, const std::string& message) {
  // Text from the interface stays on one line, so it can't forge further log lines.
  append_log("ui: " + escape_control_characters(message));
  return nullptr;
}

const dispatch::Command<"app_info"> app_info_cmd(app_info);
const dispatch::Command<"open_folder"> open_folder_cmd(dispatch::argument<std::string>("kind"),
                                                       open_folder);
const dispatch::Command<"quit_app"> quit_app_cmd(quit_app);
const dispatch::Command<"log_error"> log_error_cmd(dispatch::argument<std::string>("message"),
                                                   log_error);

}  // namespace

}  // namespace app::platform
