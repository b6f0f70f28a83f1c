/*
 * Reads a whole file with POSIX calls and returns either its text, checked to be UTF-8, or a
 * FileFailure that holds the reason.
 */
#include "universes/file_text.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text.hpp"

namespace app {

std::variant<std::string, FileFailure> read_utf8_file(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileFailure{std::strerror(errno)};
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt read before any byte arrives, so that case is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is taken before close, which may overwrite errno.
      FileFailure failure{std::strerror(errno)};
      ::close(fd);
      return failure;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!engine::is_valid_utf8(text)) return FileFailure{"stream did not contain valid UTF-8"};
  return text;
}

}  // namespace app
