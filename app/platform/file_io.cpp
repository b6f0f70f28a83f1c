#include "app/platform/file_io.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "app/error.hpp"
#include "app/platform/log.hpp"
#include "engine/text.hpp"

namespace app::platform {

namespace fs = std::filesystem;

namespace {

// What a file was when it was last logged as passed over: read again unchanged, it says nothing
// new. Any write, rename over it or change of its mode changes its change time.
struct PassedOverMark {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  std::string why;
  bool operator==(const PassedOverMark&) const = default;
};

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

PassedOverMark passed_over_mark(const fs::path& path, std::string_view why) {
  struct stat status {};
  // A link to nothing, or one of a loop, is known by the link itself.
  if (::stat(path.c_str(), &status) != 0 && ::lstat(path.c_str(), &status) != 0) status = {};
  return {status.st_dev,
          status.st_ino,
          status.st_size,
          nanoseconds(status.st_mtim),
          nanoseconds(status.st_ctim),
          std::string(why)};
}

}  // namespace

void log_passed_over(const fs::path& path, std::string_view why) {
  static std::mutex mutex;
  static std::map<std::string, PassedOverMark> logged;  // by path: the files of one data folder
  PassedOverMark mark = passed_over_mark(path, why);
  {
    std::lock_guard lock(mutex);
    const auto [last, first] = logged.try_emplace(path.string(), mark);
    if (!first && last->second == mark) return;
    last->second = std::move(mark);
  }
  std::string line = "passed over " + path.string();
  append_log(line.append(": ").append(why));
}

std::optional<std::string> read_text_file(const fs::path& path, std::string* error,
                                          std::size_t limit) {
  auto pass_over = [&](std::string why) -> std::optional<std::string> {
    log_passed_over(path, why);
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Nothing at all at the path is no news: the game hasn't written that file yet. A link to
  // nothing is something.
  auto fail = [&](int code) {
    std::error_code link_error;
    if (code == ENOENT && !fs::exists(fs::symlink_status(path, link_error))) {
      if (error) *error = std::strerror(code);
      return std::optional<std::string>();
    }
    return pass_over(std::strerror(code));
  };
  const std::string not_regular = "not a regular file";
  const std::string too_large = "larger than " + std::to_string(limit) + " bytes";
  // Asked first, so that no device is opened; asked again of what was opened, as the name may
  // have been taken meanwhile. A FIFO opened without O_NONBLOCK would wait for a writer.
  std::error_code status_error;
  const fs::file_status status = fs::status(path, status_error);
  if (!status_error && status.type() != fs::file_type::regular) return pass_over(not_regular);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    auto failure = fail(errno);
    ::close(fd);
    return failure;
  }
  if (!S_ISREG(opened.st_mode)) {
    ::close(fd);
    return pass_over(not_regular);
  }
  if (static_cast<std::uintmax_t>(opened.st_size) > limit) {
    ::close(fd);
    return pass_over(too_large);
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    // At the limit, one byte more tells a file that grew since fstat.
    const std::size_t room = limit - text.size();
    ssize_t n = ::read(fd, buffer, room == 0 ? 1 : std::min(sizeof buffer, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      auto failure = fail(errno);
      ::close(fd);
      return failure;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > limit) {
      ::close(fd);
      return pass_over(too_large);
    }
  }
  ::close(fd);
  const auto kept = engine::file_text(text);
  if (!kept) return pass_over(std::string(engine::kByteOrderMarksProblem));
  text.erase(0, text.size() - kept->size());
  return text;
}

std::string read_first_bytes(const fs::path& path, const std::size_t count) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(count, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return bytes;
}

bool write_all(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string temporary_name(std::string_view target_name) {
  static std::atomic<unsigned> counter{0};
  std::string name(target_name);
  name.append(".tmp-").append(std::to_string(::getpid())).append("-");
  name.append(std::to_string(counter.fetch_add(1)));
  return name;
}

namespace {

// A number exactly as std::to_string writes it: digits, no sign, no leading zero, and within T.
template <class T>
std::optional<T> parse_written_number(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  T value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TemporaryName> parse_temporary_name(std::string_view name) {
  const auto mark = name.rfind(".tmp-");
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view rest = name.substr(mark + 5);
  const auto dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto pid = parse_written_number<pid_t>(rest.substr(0, dash));
  if (!pid || *pid <= 0 || !parse_written_number<unsigned>(rest.substr(dash + 1)))
    return std::nullopt;
  return TemporaryName{name.substr(0, mark), *pid};
}

fs::path create_temporary(const fs::path& folder, std::string_view target_name,
                          const std::function<bool(const fs::path&)>& create) {
  for (;;) {
    fs::path path = folder / temporary_name(target_name);
    if (create(path)) return path;
  }
}

int open_new_file(const fs::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

namespace {

// Writes, syncs and closes a file this call created; on failure removes it and throws.
void finish_new_file(int fd, const fs::path& path, std::string_view text) {
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  int saved_errno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved_errno = errno;
  }
  if (!ok) {
    ::unlink(path.c_str());
    throw AppError::io(std::strerror(saved_errno));
  }
}

}  // namespace

void write_new_synced_file(const fs::path& path, std::string_view text) {
  // Created exclusively, so nothing existing is replaced.
  const int fd = open_new_file(path);
  if (fd < 0) throw AppError::io(std::strerror(errno));
  finish_new_file(fd, path, text);
}

void sync_file(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw AppError::io(std::strerror(errno));
  const bool ok = ::fsync(fd) == 0;
  const int saved_errno = errno;
  ::close(fd);
  if (!ok) throw AppError::io(std::strerror(saved_errno));
}

void sync_folder(const fs::path& folder) noexcept {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  static_cast<void>(::fsync(fd));
  ::close(fd);
}

void replace_file_atomically(const fs::path& target, std::string_view text) {
  int fd = -1;
  const fs::path temp =
      create_temporary(target.parent_path(), target.filename().string(), [&](const fs::path& path) {
        fd = open_new_file(path);
        if (fd >= 0) return true;
        if (errno == EEXIST) return false;
        throw AppError::io(std::strerror(errno));
      });
  finish_new_file(fd, temp, text);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int saved_errno = errno;
    ::unlink(temp.c_str());
    throw AppError::io(std::strerror(saved_errno));
  }
  sync_folder(target.parent_path());
}

bool rename_without_replacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) throw AppError::io(std::strerror(errno));
  // A file system without that flag: a hard link is just as exclusive.
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return false;
    throw AppError::io(std::strerror(errno));
  }
  ::unlink(from.c_str());
  return true;
}

}  // namespace app::platform
