#include "app/platform/log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "app/platform/bounded_text.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/file_io.hpp"
#include "app/platform/paths.hpp"
#include "engine/caller_text.hpp"
#include "engine/join_text.hpp"

namespace fs = std::filesystem;

namespace app::platform {

namespace {
// Keeps a rotation and an append from two threads apart, so no line lands in a file that
// another thread is about to move aside.
std::mutex log_mutex;
}  // namespace

std::string log_line(std::uint64_t unix_seconds, std::string_view message) {
  std::string line = engine::join_text("[", format_utc(unix_seconds), "] ");
  line.append(bounded_text(message));
  return line;
}

std::string escape_control_characters(std::string_view message) {
  return engine::escape_control_characters(message);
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
