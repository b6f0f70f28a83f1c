#include "app/platform/log.hpp"

#include <fcntl.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "app/platform/bounded_text.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "engine/join_text.hpp"
#include "engine/text.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {
// Keeps a rotation and an append from two threads apart, so no line lands in a file that
// another thread is about to move aside.
std::mutex log_mutex;

void append_escaped(std::string& out, char16_t code) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (code) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
  }
}

}  // namespace

std::string log_line(std::uint64_t unix_seconds, std::string_view message) {
  std::string line = engine::join_text("[", format_utc(unix_seconds), "] ");
  line.append(bounded_text(message));
  return line;
}

std::string escape_control_characters(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(message.data());
  const auto size = static_cast<std::int32_t>(message.size());
  for (std::int32_t i = 0; i < size;) {
    const std::int32_t start = i;
    UChar32 c;
    U8_NEXT(bytes, i, size, c);
    if (c < 0 || !engine::is_invisible_code_point(static_cast<char32_t>(c))) {
      // Malformed bytes are kept as they are.
      out.append(
          message.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    } else if (U_IS_BMP(c)) {
      append_escaped(out, static_cast<char16_t>(c));
    } else {
      append_escaped(out, U16_LEAD(c));
      append_escaped(out, U16_TRAIL(c));
    }
  }
  return out;
}

void append_log(std::string_view message) {
  auto folder = data_dir();
  if (!folder) return;
  const fs::path logs = *folder / "logs";
  const fs::path current = logs / "app.log";

  std::lock_guard lock(log_mutex);
  std::error_code error;
  fs::create_directories(logs, error);
  if (error) return;
  auto size = fs::file_size(current, error);
  if (!error && size > kLogRotateBytes) {
    fs::rename(current, logs / "app.old.log", error);
    if (error) return;
  }
  int fd = ::open(current.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  write_all(fd, log_line(unix_seconds_now(), message) + "\n");
  ::close(fd);
}

}  // namespace app::platform
