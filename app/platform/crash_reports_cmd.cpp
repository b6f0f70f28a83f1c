// report_crash, last_crash and dismiss_crash: the interface's side of the crash reports. They
// never lock the Session.
#include <filesystem>
#include <string>

#include "app/dispatch/command.hpp"
#include "app/error.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/crash_reports.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "engine/text.hpp"

namespace app::platform {
namespace {

namespace fs = std::filesystem;

struct CrashReportArgs {
  std::string message;
  std::string detail;
};

CrashReportArgs read_crash_report(const dispatch::Args& args) {
  auto message = args.get<std::string>("message");
  return {std::move(message), args.get<std::string>("detail")};
}

Json report_crash(AppContext&, const CrashReportArgs& args) {
  std::string text = crash_report_text("UI error", args.message, args.detail);
  write_crash_report(text);
  return text;
}

Json last_crash(AppContext&) {
  auto folder = data_dir();
  if (!folder) return nullptr;
  const fs::path logs = *folder / "logs";
  const fs::path acknowledged = logs / kAcknowledgedFileName;
  const Dismissed dismissed =
      parse_dismissed(read_text_file(acknowledged, nullptr, kMaxKeptFileBytes).value_or("0"));
  // A dismissal that doesn't read counts as none: the log says why.
  if (dismissed.problem) log_passed_over(acknowledged, *dismissed.problem);
  const std::uint64_t now = unix_seconds_now();
  auto reports = list_crash_reports(logs);
  order_as_written(reports, now);
  for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
    if (dismissed.covers(report->first, report->second, now)) continue;
    // One that can't be read (past the bound: the game writes none such) is passed over; bytes
    // that aren't UTF-8 (the player's editor) are shown replaced.
    if (auto text = read_text_file(report->second, nullptr, kMaxKeptFileBytes))
      return Json{{"time", report->first}, {"report", engine::replace_malformed_utf8(*text)}};
  }
  return nullptr;
}

Json dismiss_crash(AppContext&) {
  const fs::path logs = logs_folder_or_refuse();
  std::error_code error;
  fs::create_directories(logs, error);
  if (error) throw AppError::io(error.message());
  replace_file_atomically(logs / kAcknowledgedFileName,
                          dismissal_text(unix_seconds_now(), list_crash_reports(logs)));
  return nullptr;
}

const dispatch::Command<"report_crash"> report_crash_cmd(read_crash_report, report_crash);
const dispatch::Command<"last_crash"> last_crash_cmd(last_crash);
const dispatch::Command<"dismiss_crash"> dismiss_crash_cmd(dismiss_crash);

}  // namespace
}  // namespace app::platform
