#pragma once
// Crash reports: plain-text files "crash-{secs}.txt" in the logs folder of the data folder,
// the newest ten kept, and the `acknowledged` mark that hides those the player has seen.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::platform {

inline constexpr std::size_t kCrashReportsKept = 10;

// The logs folder of the fixed data folder; throws AppError "logs aren't available yet" without
// one.
std::filesystem::path logs_folder_or_refuse();

// The report text: product line, "{kind}: {message}", "When: ...", "System: ...", a blank
// line, then the detail and a line feed. The message and the detail are escaped as a log line
// is (escape_control_characters; the detail line by line, so its line feeds stay), and the two
// share the bound of one log line: the message is cut at kMaxWrittenText and the detail at what
// the message left (bounded_text). Reads the clock; never fails.
std::string crash_report_text(std::string_view kind, std::string_view message,
                              std::string_view detail);

// Writes the text as a new report file and prunes all but the newest ten in order_as_written, so
// the new one is kept whatever the dates beside it. The file is created exclusively as
// "crash-{secs}.txt", or, when a report of that second is there, as
// "crash-{secs}-{n}.txt" with n past the highest counter of that second, so reports of the same
// second never overwrite each other and each sorts after those before it. Returns the new path.
// Throws AppError: "logs aren't available yet" without a fixed data folder, "file error: ...".
std::filesystem::path write_crash_report(const std::string& text);

// The report time in a file name ("crash-17.txt" -> 17, "crash-17-2.txt" -> 17), or none when
// the name is not exactly one the game writes: the logs folder is one the player opens, so
// "crash-1.bak", "crash-4", "crash-2-notes.txt" or "crash-017.txt" are the player's own.
std::optional<std::uint64_t> crash_report_time(const std::filesystem::path& file);

// The reports in `logs` as (time, path), oldest first (time, then the counter of the name:
// "crash-T.txt", "crash-T-1.txt", ..., "crash-T-10.txt"): regular files named as
// crash_report_time accepts. A missing or unreadable folder gives an empty list.
std::vector<std::pair<std::uint64_t, std::filesystem::path>> list_crash_reports(
    const std::filesystem::path& logs);

// The reports (list_crash_reports) in the order they were written as far as the clock at `now`
// tells: those dated ahead of it were written before the clock was set back, so before any it
// dates, and come first; each part keeps report order. A report written at `now` is last.
void order_as_written(std::vector<std::pair<std::uint64_t, std::filesystem::path>>& reports,
                      std::uint64_t now);

// Parses the seconds of an `acknowledged` text (its first line): optional "+" and decimal digits
// between white space; anything else, or an overflow, is 0.
std::uint64_t parse_acknowledged(std::string_view text);

// What the player has dismissed, as `acknowledged` keeps it: every report of a time up to its
// seconds, and the reports named on its further lines, one file name a line. A dismissal names
// every report it saw, so that one written after it in the same second, or after the clock was
// set back, is not taken as seen. A mark of digits alone, as earlier versions wrote it, covers its
// seconds. Seconds ahead of the clock at `now` (a dismissal before the clock was set back) cover
// only reports dated ahead of it too: one the clock dates was written after that dismissal.
struct Dismissed {
  std::uint64_t through = 0;
  std::vector<std::string> names;
  // Why the first line gave no seconds (through is then 0), to be logged; none when it did.
  std::optional<std::string> problem;

  bool covers(std::uint64_t time, const std::filesystem::path& report, std::uint64_t now) const;
};

Dismissed parse_dismissed(std::string_view text);

// The `acknowledged` text of a dismissal at `now` of the given reports (list_crash_reports).
std::string dismissal_text(
    std::uint64_t now, const std::vector<std::pair<std::uint64_t, std::filesystem::path>>& reports);

}  // namespace app::platform
