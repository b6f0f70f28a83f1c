#pragma once
// The application log: logs/app.log in the data folder, one line per message.
#include <cstdint>
#include <string>
#include <string_view>

namespace app::platform {

// Above this many bytes, app.log is moved aside to app.old.log before the next line.
inline constexpr std::uintmax_t kLogRotateBytes = 1'000'000;

// Appends "[YYYY-MM-DD HH:MM:SS UTC] message\n" to logs/app.log, creating the folder and the
// file when missing and rotating first when the file is over the limit. Drops the line before
// the data folder is fixed. A message past kMaxWrittenText is cut (bounded_text), so the file
// stays under the limit plus one line. Never fails its caller: every file error is swallowed.
// Thread-safe: lines from concurrent callers never interleave.
void append_log(std::string_view message);

// The line append_log writes for a message at the given Unix seconds, without the newline.
std::string log_line(std::uint64_t unix_seconds, std::string_view message);

// A message with every control character written out, so that text from outside stays on one
// line of plain text that reads as it shows: line feed, carriage return and tab as \n, \r and
// \t; the other C0 controls, DEL, the C1 controls (U+0080 to U+009F), the line and paragraph
// separators and the format characters (U+200B, U+202E, U+FEFF, ...) as \u followed by four hex
// digits, a pair of them (UTF-16 surrogates) past U+FFFF. Malformed bytes are kept as they are.
std::string escape_control_characters(std::string_view message);

}  // namespace app::platform
