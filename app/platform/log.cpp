#include "app/platform/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "app/platform/bounded_text.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "engine/join_text.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {
// Keeps a rotation and an append from two threads apart, so no line lands in a file that
// another thread is about to move aside.
std::mutex log_mutex;

void append_escaped(std::string& out, unsigned char code) {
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
      out += "\\u00";
      out += kHex[code >> 4];
      out += kHex[code & 0xF];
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
  const auto byte = [&message](std::size_t i) { return static_cast<unsigned char>(message[i]); };
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (byte(i) < 0x20 || byte(i) == 0x7F) {
      append_escaped(out, byte(i));
    } else if (byte(i) == 0xC2 && i + 1 < message.size() && (byte(i + 1) & 0xE0) == 0x80) {
      // A C1 control, U+0080 to U+009F in UTF-8: a terminal may act on it as on ESC.
      append_escaped(out, byte(++i));
    } else {
      out += message[i];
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
