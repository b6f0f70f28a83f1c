#include "app/platform/crash_reports.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <variant>

#include "app/error.hpp"
#include "app/platform/bounded_text.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"
#include "app/version.hpp"
#include "engine/join_text.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {

#if defined(__x86_64__)
constexpr const char* kArch = "x86_64";
#elif defined(__aarch64__)
constexpr const char* kArch = "aarch64";
#else
constexpr const char* kArch = "unknown";
#endif

std::optional<std::uint64_t> parse_u64(std::string_view digits) {
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// A number as std::to_string writes it: digits only, no sign, no leading zero but in "0".
std::optional<std::uint64_t> parse_written_number(std::string_view digits) {
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0') ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return parse_u64(digits);
}

// A report's place in writing order: its seconds, then the counter that a later report of the
// same second takes (none reads as 0).
struct ReportName {
  std::uint64_t time = 0;
  std::uint64_t counter = 0;
  auto operator<=>(const ReportName&) const = default;
};

std::optional<ReportName> crash_report_name(const fs::path& file) {
  const std::string name = file.filename().string();
  std::string_view stem = name;
  constexpr std::string_view kPrefix = "crash-";
  constexpr std::string_view kExtension = ".txt";
  if (!stem.starts_with(kPrefix) || !stem.ends_with(kExtension)) return std::nullopt;
  stem = stem.substr(kPrefix.size(), stem.size() - kPrefix.size() - kExtension.size());
  const auto dash = stem.find('-');
  std::uint64_t counter = 0;
  if (dash != std::string_view::npos) {
    const auto written = parse_written_number(stem.substr(dash + 1));
    if (!written || *written == 0) return std::nullopt;
    counter = *written;
  }
  const auto time = parse_written_number(stem.substr(0, dash));
  if (!time) return std::nullopt;
  return ReportName{*time, counter};
}

// The counter after every report name of these seconds in `logs` (0 when there is none): a name
// freed by pruning is not taken again, or the new report would sort before the ones it follows.
std::uint64_t next_counter(const fs::path& logs, std::uint64_t secs) {
  std::uint64_t next = 0;
  std::error_code error;
  for (fs::directory_iterator it(logs, error), end; !error && it != end; it.increment(error))
    if (auto name = crash_report_name(it->path()); name && name->time == secs)
      next = std::max(next, name->counter + 1);
  return next;
}

// Creates a report name for these seconds after every one already there; never replaces an
// existing file.
std::pair<int, fs::path> create_report_file(const fs::path& logs, std::uint64_t secs) {
  for (std::uint64_t n = next_counter(logs, secs);; ++n) {
    const std::string suffix = n == 0 ? std::string() : engine::join_text("-", std::to_string(n));
    const std::string name = engine::join_text("crash-", std::to_string(secs), suffix, ".txt");
    fs::path path = logs / name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return {fd, path};
    if (errno != EEXIST) throw AppError::io(std::strerror(errno));
  }
}

// Each line escaped on its own: the line feeds of a detail (a backtrace, a stack) stay, and
// everything else that can't be seen is written out.
std::string escape_each_line(std::string_view text) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    out.append(escape_control_characters(text.substr(start, end - start)));
    if (end == std::string_view::npos) return out;
    out.push_back('\n');
    start = end + 1;
  }
}

}  // namespace

fs::path logs_folder_or_refuse() {
  auto folder = data_dir();
  if (!folder) throw AppError::fixed("logs aren't available yet");
  return *folder / "logs";
}

std::string crash_report_text(std::string_view kind, std::string_view message,
                              std::string_view detail) {
  // The texts come from outside: escaped as the log escapes a line, and sharing the bound of one
  // log line, so a report reads as it shows and is never much longer than such a line.
  const std::string shown_message = escape_control_characters(message);
  const std::size_t left = kMaxWrittenText - std::min(shown_message.size(), kMaxWrittenText);
  std::string text = kProductLine;
  text.append("\n").append(kind).append(": ").append(bounded_text(shown_message)).append("\n");
  text.append("When: ").append(format_utc(unix_seconds_now())).append("\n");
  text.append("System: linux ").append(kArch).append("\n\n");
  text.append(bounded_text(escape_each_line(detail), left)).append("\n");
  return text;
}

fs::path write_crash_report(const std::string& text) {
  const fs::path logs = logs_folder_or_refuse();
  std::error_code error;
  fs::create_directories(logs, error);
  if (error) throw AppError::io(error.message());

  const std::uint64_t secs = unix_seconds_now();
  auto [fd, path] = create_report_file(logs, secs);
  bool written = write_all(fd, text);
  int saved_errno = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    saved_errno = errno;
  }
  if (!written) {
    ::unlink(path.c_str());
    throw AppError::io(std::strerror(saved_errno));
  }

  auto reports = list_crash_reports(logs);
  order_as_written(reports, secs);
  for (std::size_t i = 0; i + kCrashReportsKept < reports.size(); ++i)
    fs::remove(reports[i].second, error);
  return path;
}

std::optional<std::uint64_t> crash_report_time(const fs::path& file) {
  if (auto name = crash_report_name(file)) return name->time;
  return std::nullopt;
}

std::vector<std::pair<std::uint64_t, fs::path>> list_crash_reports(const fs::path& logs) {
  std::vector<std::pair<ReportName, fs::path>> named;
  std::error_code error;
  for (fs::directory_iterator it(logs, error), end; !error && it != end; it.increment(error)) {
    // Only files the game wrote: a folder or a link of that name is the player's.
    std::error_code status_error;
    if (it->symlink_status(status_error).type() != fs::file_type::regular) continue;
    if (auto name = crash_report_name(it->path())) named.emplace_back(*name, it->path());
  }
  // Names are unique, so the order is total; "-10" is written after "-9", and "-1" after none.
  std::sort(named.begin(), named.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::uint64_t, fs::path>> reports;
  reports.reserve(named.size());
  for (auto& [name, path] : named) reports.emplace_back(name.time, std::move(path));
  return reports;
}

void order_as_written(std::vector<std::pair<std::uint64_t, fs::path>>& reports, std::uint64_t now) {
  std::stable_partition(reports.begin(), reports.end(),
                        [now](const auto& report) { return report.first > now; });
}

namespace {

// The seconds of an `acknowledged` text, or why it has none.
std::variant<std::uint64_t, std::string> read_acknowledged(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  if (const auto line_end = text.find('\n', text.find_first_not_of(kSpace));
      line_end != std::string_view::npos)
    text = text.substr(0, line_end);
  const auto first = text.find_first_not_of(kSpace);
  text = first == std::string_view::npos
             ? std::string_view()
             : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (auto seconds = parse_u64(text)) return *seconds;
  const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
  if (!digits.empty() &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::string("its number of seconds is past 64 bits");
  return std::string("its first line isn't a number of seconds");
}

}  // namespace

std::uint64_t parse_acknowledged(std::string_view text) {
  const auto seconds = read_acknowledged(text);
  return std::holds_alternative<std::uint64_t>(seconds) ? std::get<std::uint64_t>(seconds) : 0;
}

bool Dismissed::covers(std::uint64_t time, const fs::path& report, std::uint64_t now) const {
  return (time <= through && (through <= now || time > now)) ||
         std::find(names.begin(), names.end(), report.filename().string()) != names.end();
}

Dismissed parse_dismissed(std::string_view text) {
  Dismissed dismissed;
  auto seconds = read_acknowledged(text);
  if (auto* why = std::get_if<std::string>(&seconds))
    dismissed.problem = std::move(*why);
  else
    dismissed.through = std::get<std::uint64_t>(seconds);
  const auto first_line_end = text.find('\n', text.find_first_not_of(" \t\n\r\f\v"));
  if (first_line_end == std::string_view::npos) return dismissed;
  for (std::size_t start = first_line_end + 1; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) dismissed.names.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return dismissed;
}

std::string dismissal_text(std::uint64_t now,
                           const std::vector<std::pair<std::uint64_t, fs::path>>& reports) {
  // The seconds before this one are over: no report of them can still be written.
  const std::uint64_t through = now == 0 ? 0 : now - 1;
  std::string text = std::to_string(through);
  for (const auto& report : reports) text.append("\n").append(report.second.filename().string());
  return text;
}

}  // namespace app::platform
